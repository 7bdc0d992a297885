#pragma once
// Drawings kept in OpenGL display lists and replayed while what they are drawn from stays the
// same, so that a frame that draws what the last one drew costs one call instead of every
// vertex again. A drawing is named by its key: a plain struct holding everything it is drawn
// from, compared byte for byte (so zeroed, padding and all, before it is filled). A key met a
// second time is compiled once and replayed from then on; a key that changes on every call (a
// setting swinging from frame to frame) is drawn directly each time, as it would be without
// the list. Up to keptCount keys are kept at once (a grid of models on screen), the one used
// longest ago giving way, so that a model whose settings change on every frame does not push
// out the lists of those that stand still.
//
// Only calls that a display list records may be drawn this way: no list compiled inside, no
// picture uploaded, nothing read back. Material setters are told to send every value again
// after each replay (the list may have changed the material).
#include <GL/gl.h>

#include <cstring>
#include <type_traits>

// Compiles what draw(context) draws into list, naming a list first when list is 0; returns the
// list, or 0 when no name was to be had (nothing is then compiled).
GLuint compileKeptList(GLuint list, void (*draw)(void* context), void* context);
// Replays a compiled list and forgets the material last set.
void replayKeptList(GLuint list);

template <typename Key, int keptCount = 32>
class KeptLists {
    static_assert(std::is_trivially_copyable<Key>::value, "keys are compared as bytes");

public:
    template <typename Draw>
    void draw(const Key& key, Draw& drawing) {
        ++uses;
        Kept* kept = find(key);
        if (kept == nullptr) {
            remember(key);
            drawing();
            return;
        }
        if (!kept->compiled) {
            kept->list = compileKeptList(
                kept->list, [](void* d) { (*static_cast<Draw*>(d))(); }, &drawing);
            kept->compiled = kept->list != 0;
            if (!kept->compiled) {
                drawing();
                return;
            }
        }
        replayKeptList(kept->list);
    }

private:
    struct Kept {
        Key key;
        unsigned long long lastUse = 0;  // 0: never used
        bool compiled = false;
        GLuint list = 0;  // kept when the entry is reused for another key
    };

    Kept* find(const Key& key) {
        for (Kept& kept : entries)
            if (kept.lastUse != 0 && std::memcmp(&kept.key, &key, sizeof key) == 0) {
                kept.lastUse = uses;
                return &kept;
            }
        return nullptr;
    }

    void remember(const Key& key) {
        Kept* oldest = &entries[0];
        for (Kept& kept : entries)
            if (kept.lastUse < oldest->lastUse) oldest = &kept;
        std::memcpy(&oldest->key, &key, sizeof key);
        oldest->lastUse = uses;
        oldest->compiled = false;
    }

    Kept entries[keptCount];
    unsigned long long uses = 0;  // calls so far
};
