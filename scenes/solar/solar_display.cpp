// What the scene draws: the bodies as spinning polyhedra, the star field and the fading trails,
// seen from 4 AU above the mean of the Sun and the four inner planets; then the panel.
#include <GL/glu.h>
#include <GL/glut.h>

#include <cmath>

#include "base/app_state.h"
#include "render/poly_rend.h"
#include "render/poly_renderable.h"
#include "render/scene_projection.h"
#include "render/view_turn.h"
#include "scenes/solar/solar_system.h"
#include "scenes/solar/trail_ring.h"
#include "textures/picture_tiles.h"

namespace {

// Each trail vertex is this much dimmer than the one before it, newest first.
constexpr double trailFade = 0.994;
// Mars's distance from the Sun, in AU.
constexpr double innerSystemRadius = 1.52;

}  // namespace

void SolarSystem::display3D() {
    glPushMatrix();
    glLoadIdentity();
    glColor3f(1, 0, 0);
    setLineWidth(1);
    const double pivot = pivotDistance();
    applyViewTurn(view.ball, pivot, pivot * view.distance);
    gluLookAt(0, 0, eyeHeight, lookAt[0], lookAt[1], lookAt[2], 0, 1, 0);
    if (sceneSpin) {
        // Turns the world about the origin, where the Sun stays.
        glRotated(2 * sceneSpinAngle, 0, -1, -1);
        glRotated(sceneSpinAngle, -1, 0, -1);
    }
    glEnable(GL_LIGHTING);
    if (showBodies) drawBodies();
    glDisable(GL_LIGHTING);
    if (showStars) drawStars();
    if (showTrails) drawTrails();
    glPopMatrix();
}

double SolarSystem::pivotDistance() const {
    const double dz = eyeHeight - lookAt[2];
    return std::sqrt(lookAt[0] * lookAt[0] + lookAt[1] * lookAt[1] + dz * dz);
}

ViewSight SolarSystem::viewSight() const { return {innerSystemRadius, pivotDistance(), fieldOfView}; }

void SolarSystem::drawBodies() {
    const double* state = currentState();
    for (int i = 0; i < bodyCount; ++i) {
        const double* p = state + 3 * i;
        const BodySpin& spin = spins[i];
        glPushMatrix();
        glTranslatef(static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]));
        glRotated(spin.spinAngle, spin.spinAxis[0], spin.spinAxis[1], spin.spinAxis[2]);
        polyRends.getPolyRendPtr(i)->render();
        glPopMatrix();
    }
}

void SolarSystem::drawStars() {
    const int count = starsToDraw(starCount, starTotal);
    setPointSize(2);
    glBegin(GL_POINTS);
    for (int j = 0; j < count; ++j) {
        const Star& s = stars[j];
        glColor3d(s.r, s.g, s.b);
        glVertex3d(s.x, s.y, s.z);
    }
    glEnd();
}

// Every body but the Sun, newest state first.
void SolarSystem::drawTrails() {
    for (int i = 1; i < bodyCount; ++i) {
        double colour[3] = {trailColours[i][0], trailColours[i][1], trailColours[i][2]};
        glBegin(GL_LINE_STRIP);
        for (int age = 0; age < trailLength; ++age) {
            for (double& c : colour) c *= trailFade;
            glColor3dv(colour);
            glVertex3dv(trail[trailEntryByAge(trailIndex, age, trailLength)] + 3 * i);
        }
        glEnd();
    }
}

void SolarSystem::display2D() {
    glDisable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    menuDraw(&menu);
    glDisable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    menuDrawHighlights(&menu);
}

void SolarSystem::reshape() {
    setScenePerspective(*app, fieldOfView, 1, 132);
    menuLayout(&menu);
}
