#include "model/vector3.h"

#include <cmath>

#include "base/fatal_error.h"

int find_gcd(int a, int b) {
    if (a == b) return a;
    if (a == 0) return b;
    if (b == 0) return a;
    for (int r = a < b ? a : b; r > 1; --r) {
        if (a % r == 0 && b % r == 0) return r;
    }
    return 1;
}

static double det3(const Vector3* a, const Vector3* b, const Vector3* c) {
    Vector3 bc;
    cross_vec(b, c, &bc);
    return dot_vec(a, &bc);
}

void intersect_new_vert(const Vector3* p1, const Vector3* p2, const Vector3* q1, const Vector3* q2, Vector3* out) {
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
