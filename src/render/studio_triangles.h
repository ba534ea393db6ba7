#pragma once
// Triangle strips and fans of studio meshes, expanded into triangle lists in
// the corner order the model compiler's winding expects.
#include <cstddef>

namespace kollo2 {

namespace studio {

// Appends the n - 2 triangles of a strip of n vertices: first the even
// triangles (v1, v2, v0), (v3, v4, v2)..., then the odd ones (v1, v3, v2)...
// Returns the number of triangles written.
template <typename V>
int AppendStrip(const V* v, int n, V* out)
{
    if (n < 3)
        return 0;
    int m = n - 2;
    for (int k = 0; k < (m + 1) / 2; ++k) {
        *out++ = v[2 * k + 1];
        *out++ = v[2 * k + 2];
        *out++ = v[2 * k];
    }
    for (int k = 0; k < m / 2; ++k) {
        *out++ = v[2 * k + 1];
        *out++ = v[2 * k + 3];
        *out++ = v[2 * k + 2];
    }
    return m;
}

// Appends the n - 2 triangles of a fan of n vertices: (v1, v2, v0), (v2, v3, v0)...
template <typename V>
int AppendFan(const V* v, int n, V* out)
{
    if (n < 3)
        return 0;
    for (int k = 0; k + 2 < n; ++k) {
        *out++ = v[k + 1];
        *out++ = v[k + 2];
        *out++ = v[0];
    }
    return n - 2;
}

} // namespace studio

} // namespace kollo2
