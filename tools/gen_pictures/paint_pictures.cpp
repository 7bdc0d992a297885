#include "tools/gen_pictures/font_picture.h"
#include "tools/gen_pictures/picture_list.h"

std::vector<PictureJob> paintPictures() {
    return {{"paint/font", [] { return fontPicture("DejaVuSans-Bold.ttf", 12, {176, 236, 255, 255}); }}};
}
