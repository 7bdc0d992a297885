#include "model/solid/plane_meeting.h"

#include <gmpxx.h>

#include <cmath>

namespace {

// The unit roundoff of a double: a sum or product is off by at most this share of its value.
constexpr double unit = 1.1102230246251565e-16;
// Below this an error bound might have lost its meaning to underflow; it is taken as its floor.
constexpr double tiniest = 1e-290;

// The 3 x 3 determinant of the columns i, j, k of the rows, and the same over their magnitudes.
double minor3(const PlaneRow* r, int i, int j, int k) {
    return r[0][i] * (r[1][j] * r[2][k] - r[1][k] * r[2][j]) - r[0][j] * (r[1][i] * r[2][k] - r[1][k] * r[2][i]) +
           r[0][k] * (r[1][i] * r[2][j] - r[1][j] * r[2][i]);
}

double magnitude3(const PlaneRow* r, int i, int j, int k) {
    using std::fabs;
    return fabs(r[0][i]) * (fabs(r[1][j] * r[2][k]) + fabs(r[1][k] * r[2][j])) +
           fabs(r[0][j]) * (fabs(r[1][i] * r[2][k]) + fabs(r[1][k] * r[2][i])) +
           fabs(r[0][k]) * (fabs(r[1][i] * r[2][j]) + fabs(r[1][j] * r[2][i]));
}

// The integers worked with, kept from one exact sign to the next so that their limbs are not
// allocated afresh each time.
struct Workspace {
    mpz_class m[4][4], part, minor, sum;
};

Workspace& workspace() {
    thread_local Workspace kept;
    return kept;
}

// The rows as integers: each scaled by a power of two that makes all its entries whole, which
// leaves the sign of any determinant of them as it was.
void wholeRows(const PlaneRow* const* rows, size_t count, mpz_class (*out)[4]) {
    for (size_t i = 0; i < count; ++i) {
        int lowest = 0;
        bool any = false;
        int exponents[4];
        long mantissas[4];
        for (int j = 0; j < 4; ++j) {
            int e = 0;
            double f = std::frexp((*rows[i])[j], &e);
            mantissas[j] = static_cast<long>(std::ldexp(f, 53));
            exponents[j] = e - 53;
            if (mantissas[j] != 0 && (!any || exponents[j] < lowest)) lowest = exponents[j], any = true;
        }
        for (int j = 0; j < 4; ++j) {
            mpz_set_si(out[i][j].get_mpz_t(), mantissas[j]);
            if (mantissas[j] != 0) mpz_mul_2exp(out[i][j].get_mpz_t(), out[i][j].get_mpz_t(), exponents[j] - lowest);
        }
    }
}

// The 3 x 3 determinant of columns i, j, k of the first three rows, into `out`.
void det3(const mpz_class (*r)[4], int i, int j, int k, mpz_class& part, mpz_class& out) {
    auto z = [](auto& v) { return v.get_mpz_t(); };
    mpz_mul(z(part), z(r[1][j]), z(r[2][k]));
    mpz_submul(z(part), z(r[1][k]), z(r[2][j]));
    mpz_mul(z(out), z(r[0][i]), z(part));
    mpz_mul(z(part), z(r[1][i]), z(r[2][k]));
    mpz_submul(z(part), z(r[1][k]), z(r[2][i]));
    mpz_submul(z(out), z(r[0][j]), z(part));
    mpz_mul(z(part), z(r[1][i]), z(r[2][j]));
    mpz_submul(z(part), z(r[1][j]), z(r[2][i]));
    mpz_addmul(z(out), z(r[0][k]), z(part));
}

// How far off a point worked out in doubles may be, as a share of the size of what is being
// built, and be kept.
constexpr double nearEnough = 3e-13;

const int keptColumns[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};

mpq_class exactCofactor(Workspace& w, int j) {
    det3(w.m, keptColumns[j][0], keptColumns[j][1], keptColumns[j][2], w.part, w.minor);
    return j % 2 == 0 ? mpq_class(-w.minor) : mpq_class(w.minor);
}

}  // namespace

int exactSign3(const PlaneRow& a, const PlaneRow& b, const PlaneRow& c) {
    const PlaneRow* const rows[3] = {&a, &b, &c};
    Workspace& w = workspace();
    wholeRows(rows, 3, w.m);
    det3(w.m, 0, 1, 2, w.part, w.minor);
    return sgn(w.minor);
}

int exactSign4(const PlaneRow& a, const PlaneRow& b, const PlaneRow& c, const PlaneRow& d) {
    const PlaneRow* const rows[4] = {&a, &b, &c, &d};
    Workspace& w = workspace();
    wholeRows(rows, 4, w.m);
    // Along the last row: the cofactor of column j carries (-1)^(3 + j).
    auto z = [](auto& v) { return v.get_mpz_t(); };
    det3(w.m, 0, 2, 3, w.part, w.minor);
    mpz_mul(z(w.sum), z(w.m[3][1]), z(w.minor));
    det3(w.m, 0, 1, 2, w.part, w.minor);
    mpz_addmul(z(w.sum), z(w.m[3][3]), z(w.minor));
    det3(w.m, 1, 2, 3, w.part, w.minor);
    mpz_submul(z(w.sum), z(w.m[3][0]), z(w.minor));
    det3(w.m, 0, 1, 3, w.part, w.minor);
    mpz_submul(z(w.sum), z(w.m[3][2]), z(w.minor));
    return sgn(w.sum);
}

PlaneMeeting::PlaneMeeting(const PlaneRow& p, const PlaneRow& q, const PlaneRow& r) : rows{p, q, r} {
    const int kept[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
    for (int j = 0; j < 4; ++j) {
        const double minor = minor3(rows, kept[j][0], kept[j][1], kept[j][2]);
        cofactors[j] = j % 2 == 0 ? -minor : minor;
        errors[j] = 8 * unit * magnitude3(rows, kept[j][0], kept[j][1], kept[j][2]) + tiniest;
    }
    const double w = cofactors[3];
    sign = std::fabs(w) > errors[3] ? (w > 0 ? 1 : -1) : exactSign3(p, q, r);
}

Vector3 PlaneMeeting::point(double size) const {
    const double w = cofactors[3];
    double x[3], off = 0;
    for (int j = 0; j < 3; ++j) {
        x[j] = cofactors[j] / w;
        // The quotient's own rounding, and the cofactors' errors carried through it.
        off = std::fmax(off, 2 * unit * std::fabs(x[j]) + (errors[j] + std::fabs(x[j]) * errors[3]) / std::fabs(w));
    }
    if (off <= nearEnough * size) return Vector3{x[0], x[1], x[2]};
    const PlaneRow* const three[3] = {&rows[0], &rows[1], &rows[2]};
    Workspace& space = workspace();
    wholeRows(three, 3, space.m);
    const mpq_class exactW = exactCofactor(space, 3);
    for (int j = 0; j < 3; ++j) x[j] = mpq_class(exactCofactor(space, j) / exactW).get_d();
    return Vector3{x[0], x[1], x[2]};
}

int PlaneMeeting::sideOf(const PlaneRow& s) const {
    double value = 0, sizes = 0, carried = 0;
    for (int j = 0; j < 4; ++j) {
        value += s[j] * cofactors[j];
        sizes += std::fabs(s[j] * cofactors[j]);
        carried += std::fabs(s[j]) * errors[j];
    }
    const double bound = (5 * unit * sizes + carried) * (1 + 16 * unit) + tiniest;
    int det = std::fabs(value) > bound ? (value > 0 ? 1 : -1) : exactSign4(rows[0], rows[1], rows[2], s);
    return det * sign;
}
