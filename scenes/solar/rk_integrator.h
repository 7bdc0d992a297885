#pragma once
// Explicit seven-stage Runge-Kutta method of order six over a state vector of n doubles.

// dydt = f(t, y); params is handed through unchanged.
using DerivativeFunction = void (*)(int n, double t, const double* y, double* dydt, const double* params);

class RKIntegrator {
public:
    // Fills the tableau and allocates the work arrays once; nothing is allocated per step.
    RKIntegrator(int n, double h, double* params, DerivativeFunction derivative);

    // One step of size h from yIn into yOut (which may be the same array); t advances by h.
    void step(const double* yIn, double* yOut, double* t);

    int n;
    double a[8][8];  // stage coefficients, indexed from 1
    double c[8];     // stage nodes, indexed from 1
    double b[8];     // weights, indexed from 1
    double* params;
    double** k;    // stage derivatives, rows 1 to 7
    double* sum;   // running weighted sum, zeroed after each use
    double* temp;  // the stage argument
    int stageCount;
    double h;
    DerivativeFunction derivative;

private:
    void fillTableau();
};
