#pragma once
// Whether two turned boxes overlap (touching counts), by the separating axis
// test: the boxes are apart exactly when their projections are apart on one of
// the three face axes of each box or one of the nine cross products of an axis
// of each. A cheap yes or no for the Bullet peer's trigger pairs, with no
// contact points.
#include <btBulletCollisionCommon.h>

namespace vellura {

struct BoxOverlap {
  static bool Test(const btTransform& a, const btVector3& half_a, const btTransform& b, const btVector3& half_b) {
    // b's axes and centre in a's frame.
    const btMatrix3x3 r = a.getBasis().transposeTimes(b.getBasis());
    const btVector3 t = (b.getOrigin() - a.getOrigin()) * a.getBasis();
    // Parallel edges make a cross product vanish: a little slack keeps rounding
    // from reporting a separation that is not there.
    btMatrix3x3 abs_r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) abs_r[i][j] = btFabs(r[i][j]) + 1e-6f;
    for (int i = 0; i < 3; ++i) {
      if (btFabs(t[i]) > half_a[i] + abs_r[i].dot(half_b)) return false;
    }
    for (int j = 0; j < 3; ++j) {
      const btScalar reach_a = half_a[0] * abs_r[0][j] + half_a[1] * abs_r[1][j] + half_a[2] * abs_r[2][j];
      if (btFabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > reach_a + half_b[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
      const int i1 = (i + 1) % 3;
      const int i2 = (i + 2) % 3;
      for (int j = 0; j < 3; ++j) {
        const int j1 = (j + 1) % 3;
        const int j2 = (j + 2) % 3;
        const btScalar reach_a = half_a[i1] * abs_r[i2][j] + half_a[i2] * abs_r[i1][j];
        const btScalar reach_b = half_b[j1] * abs_r[i][j2] + half_b[j2] * abs_r[i][j1];
        if (btFabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > reach_a + reach_b) return false;
      }
    }
    return true;
  }
};

}  // namespace vellura
