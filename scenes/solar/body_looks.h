#pragma once
// The random looks of the bodies: each body is one renderable of the scene's list, showing a
// random catalogue model in its uniform or its dual style, with random colours and size.
class PolyRend;
class PolyRenderable;
class UniformPoly;

// A random model index below 112. The list reduces it modulo the catalogue size, so with 109
// models the first three come up twice as often as the others.
int randomBodyModel();

// The uniform style; a model without faces through its centre shows its dual instead when a
// further random draw is odd.
void pickStyle(PolyRenderable* rend, const UniformPoly* model);

// Fills every slot of rends with a random model dressed as a body: random colours, gradient
// faces in the uniform and dual styles, scaled to the unit sphere, size sizes[i], a picked style.
// The first slot becomes the active and the axis slot.
void createBodyRends(PolyRend* rends, const double* sizes);

// Every slot gets a new random model, new random colours, size sizes[i] and a new style; all
// other settings stay.
void renewBodyRends(PolyRend* rends, const double* sizes);
