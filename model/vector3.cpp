#include "model/vector3.h"

#include <cmath>

#include "shell/fatal_error.h"

void interpolate_vec(const Vector3* a, const Vector3* b, double t, Vector3* out) {
    out->x = a->x + (b->x - a->x) * t;
    out->y = a->y + (b->y - a->y) * t;
    out->z = a->z + (b->z - a->z) * t;
}

int find_gcd(int a, int b) {
    if (a == b) return a;
    if (a == 0) return b;
    if (b == 0) return a;
    for (int r = a < b ? a : b; r > 1; --r) {
        if (a % r == 0 && b % r == 0) return r;
    }
    return 1;
}

void scale_vec(double t, const Vector3* v, Vector3* out) {
    out->x = t * v->x;
    out->y = t * v->y;
    out->z = t * v->z;
}

void scale_vec_in_place(double t, Vector3* v) { scale_vec(t, v, v); }

void scale_vecf(float t, const Vector3f* v, Vector3f* out) {
    out->x = t * v->x;
    out->y = t * v->y;
    out->z = t * v->z;
}

void sub_vec(const Vector3* a, const Vector3* b, Vector3* out) {
    out->x = a->x - b->x;
    out->y = a->y - b->y;
    out->z = a->z - b->z;
}

void add_to_vec(const Vector3* a, Vector3* b) {
    b->x += a->x;
    b->y += a->y;
    b->z += a->z;
}

void add_vec(const Vector3* a, const Vector3* b, Vector3* out) {
    out->x = a->x + b->x;
    out->y = a->y + b->y;
    out->z = a->z + b->z;
}

void add_to_vecf(const Vector3f* a, Vector3f* b) {
    b->x += a->x;
    b->y += a->y;
    b->z += a->z;
}

void cross_vec(const Vector3* a, const Vector3* b, Vector3* out) {
    Vector3 r = {a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z, a->x * b->y - a->y * b->x};
    *out = r;
}

void unit_dir(const Vector3* a, const Vector3* b, Vector3* out) {
    Vector3 d;
    sub_vec(b, a, &d);
    double len = vec_length(&d);
    scale_vec(1.0 / len, &d, out);
}

void scaled_dir(double t, const Vector3* a, const Vector3* b, Vector3* out) {
    Vector3 d;
    sub_vec(b, a, &d);
    double len = vec_length(&d);
    scale_vec(t / len, &d, out);
}

bool normalise_checked(Vector3* v) {
    double len = vec_length(v);
    if (len >= 1e-6) {
        scale_vec_in_place(1.0 / len, v);
        return true;
    }
    *v = Vector3{0, 0, 0};
    return false;
}

void normalise_vec(Vector3* v) {
    double len = vec_length(v);
    if (len > 0) scale_vec_in_place(1.0 / len, v);
}

void set_length(double t, const Vector3* v, Vector3* out) {
    double len = vec_length(v);
    if (len > 0) {
        scale_vec(t / len, v, out);
    } else {
        *out = Vector3{0, 0, 0};
    }
}

double vec_length2(const Vector3* v) { return v->x * v->x + v->y * v->y + v->z * v->z; }
double vec_length(const Vector3* v) { return std::sqrt(vec_length2(v)); }

double vec_dist2(const Vector3* a, const Vector3* b) {
    Vector3 d;
    sub_vec(a, b, &d);
    return vec_length2(&d);
}

double vec_dist(const Vector3* a, const Vector3* b) { return std::sqrt(vec_dist2(a, b)); }

double dot_vec(const Vector3* a, const Vector3* b) { return a->x * b->x + a->y * b->y + a->z * b->z; }

static double det3(const Vector3* a, const Vector3* b, const Vector3* c) {
    Vector3 bc;
    cross_vec(b, c, &bc);
    return dot_vec(a, &bc);
}

void intersect_new_vert(const Vector3* p1, const Vector3* p2, const Vector3* q1, const Vector3* q2,
                        Vector3* out) {
    Vector3 u, v, w, d;
    unit_dir(p1, p2, &u);
    unit_dir(q2, q1, &v);
    cross_vec(&u, &v, &w);
    double s = vec_length2(&w);
    if (!(s > 1e-6)) fatalError("Near parallel lines - intersect_new_vert\n");
    sub_vec(q1, p1, &d);
    double t1 = det3(&d, &v, &w) / s;
    double t2 = det3(&d, &u, &w) / s;
    Vector3 onP, onQ;
    scale_vec(t1, &u, &onP);
    add_to_vec(p1, &onP);
    scale_vec(t2, &v, &onQ);
    add_to_vec(q1, &onQ);
    out->x = (onP.x + onQ.x) * 0.5;
    out->y = (onP.y + onQ.y) * 0.5;
    out->z = (onP.z + onQ.z) * 0.5;
}
