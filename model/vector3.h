#pragma once
// Three-component vectors and the free helpers every part of the model uses on them.

struct Vector3 {
    double x, y, z;
};

struct Vector3f {
    float x, y, z;
};

// The element array of a three-element coordinate list is used directly as a Vector3.
inline Vector3* asVector3(double* data) { return reinterpret_cast<Vector3*>(data); }
inline const Vector3* asVector3(const double* data) { return reinterpret_cast<const Vector3*>(data); }

void interpolate_vec(const Vector3* a, const Vector3* b, double t, Vector3* out);
int find_gcd(int a, int b);
void scale_vec(double t, const Vector3* v, Vector3* out);
void scale_vec_in_place(double t, Vector3* v);
void scale_vecf(float t, const Vector3f* v, Vector3f* out);
void sub_vec(const Vector3* a, const Vector3* b, Vector3* out);
void add_to_vec(const Vector3* a, Vector3* b);
void add_vec(const Vector3* a, const Vector3* b, Vector3* out);
void add_to_vecf(const Vector3f* a, Vector3f* b);
void cross_vec(const Vector3* a, const Vector3* b, Vector3* out);
void unit_dir(const Vector3* a, const Vector3* b, Vector3* out);
void scaled_dir(double t, const Vector3* a, const Vector3* b, Vector3* out);
bool normalise_checked(Vector3* v);
// Divide by the length; a zero vector stays zero instead of turning non-finite.
void normalise_vec(Vector3* v);
void set_length(double t, const Vector3* v, Vector3* out);
double vec_length(const Vector3* v);
double vec_length2(const Vector3* v);
double vec_dist(const Vector3* a, const Vector3* b);
double vec_dist2(const Vector3* a, const Vector3* b);
double dot_vec(const Vector3* a, const Vector3* b);

// The crossing point of line p1p2 and line q1q2: the midpoint of their common perpendicular.
// Ends the program when the lines are near parallel.
void intersect_new_vert(const Vector3* p1, const Vector3* p2, const Vector3* q1, const Vector3* q2,
                        Vector3* out);
