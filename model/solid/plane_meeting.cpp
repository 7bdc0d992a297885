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

// The rows as integers: each scaled by a power of two that makes all its entries whole, which
// leaves the sign of any determinant of them as it was.
template <size_t count>
void wholeRows(const PlaneRow* const (&rows)[count], mpz_class (&out)[count][4]) {
    for (size_t i = 0; i < count; ++i) {
        int lowest = 0;
        bool any = false;
        int exponents[4];
        long long mantissas[4];
        for (int j = 0; j < 4; ++j) {
            int e = 0;
            double f = std::frexp((*rows[i])[j], &e);
            mantissas[j] = static_cast<long long>(std::ldexp(f, 53));
            exponents[j] = e - 53;
            if (mantissas[j] != 0 && (!any || exponents[j] < lowest)) lowest = exponents[j], any = true;
        }
        for (int j = 0; j < 4; ++j) {
            out[i][j] = static_cast<long>(mantissas[j]);
            if (mantissas[j] != 0) mpz_mul_2exp(out[i][j].get_mpz_t(), out[i][j].get_mpz_t(), exponents[j] - lowest);
        }
    }
}

// The 3 x 3 determinant of columns i, j, k of three rows.
mpz_class det3(const mpz_class r[][4], int i, int j, int k) {
    return r[0][i] * (r[1][j] * r[2][k] - r[1][k] * r[2][j]) - r[0][j] * (r[1][i] * r[2][k] - r[1][k] * r[2][i]) +
           r[0][k] * (r[1][i] * r[2][j] - r[1][j] * r[2][i]);
}

}  // namespace

namespace {

// How far off a point worked out in doubles may be, as a share of the size of what is being
// built, and be kept.
constexpr double nearEnough = 3e-13;

mpq_class exactCofactor(const mpz_class (&m)[3][4], int j) {
    const int kept[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
    mpz_class minor = det3(m, kept[j][0], kept[j][1], kept[j][2]);
    return j % 2 == 0 ? mpq_class(-minor) : mpq_class(minor);
}

}  // namespace

int exactSign3(const PlaneRow& a, const PlaneRow& b, const PlaneRow& c) {
    const PlaneRow* const rows[3] = {&a, &b, &c};
    mpz_class m[3][4];
    wholeRows(rows, m);
    return sgn(det3(m, 0, 1, 2));
}

int exactSign4(const PlaneRow& a, const PlaneRow& b, const PlaneRow& c, const PlaneRow& d) {
    const PlaneRow* const rows[4] = {&a, &b, &c, &d};
    mpz_class m[4][4];
    wholeRows(rows, m);
    // Along the last row: the cofactor of column j carries (-1)^(3 + j).
    mpz_class sum = m[3][1] * det3(m, 0, 2, 3) + m[3][3] * det3(m, 0, 1, 2) - m[3][0] * det3(m, 1, 2, 3) -
                    m[3][2] * det3(m, 0, 1, 3);
    return sgn(sum);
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
    mpz_class m[3][4];
    wholeRows(three, m);
    const mpq_class exactW = exactCofactor(m, 3);
    for (int j = 0; j < 3; ++j) x[j] = mpq_class(exactCofactor(m, j) / exactW).get_d();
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
