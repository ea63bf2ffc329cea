/*
 * Builds the primitive meshes and maintains what is derived from a mesh's arrays: bounds, normals
 * and the version number. Each shape describes its surface to a Builder as quads, grids or single
 * triangles; the Builder appends vertices, settles the winding from the normals and finishes with
 * MarkModified. Shared keeps one built mesh per primitive, while the other factories build a new
 * one on each call. Code that edits the arrays later has to call MarkModified itself, since
 * RecalculateNormals does not bump the version.
 */
#include "engine/graphics/mesh.h"

#include <array>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

SubMesh Mesh::GetSubMesh(size_t index) const {
  // With no sub-meshes listed the index is not looked at, and the whole index range comes back.
  if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
  if (index >= subMeshes.size()) {
    Log::Errorf("Mesh '{}': no sub-mesh {} (it has {})", name, index, subMeshes.size());
    // An empty range, so a caller that draws it draws nothing.
    return {};
  }
  return subMeshes[index];
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  // Starts from a real vertex, not from zero, so a mesh lying away from the origin does not get
  // bounds stretched to include it.
  Vector3 lo = vertices.front();
  Vector3 hi = lo;
  for (const Vector3& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3{0, 0, 0});
  // Written as i + 2 < size so that one or two leftover indices are ignored and an empty array
  // does not wrap below zero.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // Left unnormalised on purpose of weighting: the cross product is twice the triangle's area
    // long, so a large face pulls a shared vertex's normal more than a small one.
    const Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vector3& n : normals) {
    const float len = glm::length(n);
    // A vertex that no triangle uses, or whose faces cancel out, has no direction to normalise; it
    // gets up, which avoids dividing by zero.
    n = len > 1e-12f ? n / len : kUp;
  }
}

void Mesh::MarkModified() {
  RecalculateBounds();
  ++version_;
}

// Compares exactly, with no tolerance, and reads normals and colours by index unchecked, hence the
// need for a mesh that validates. A mesh without triangles counts as flat.
bool Mesh::FlatFaces() const {
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    if (normals[a] != normals[b] || normals[a] != normals[c]) return false;
    if (!colors.empty() && !(colors[a] == colors[b] && colors[a] == colors[c])) return false;
  }
  return true;
}

bool Mesh::Validate() const {
  const size_t n = vertices.size();
  // Colours are optional, so an empty array passes; normals and texture coordinates must match the
  // vertices in number.
  if (normals.size() != n || uv.size() != n || (!colors.empty() && colors.size() != n)) {
    Log::Errorf("Mesh '{}': {} vertices but {} normals, {} uvs and {} colours", name, n,
                normals.size(), uv.size(), colors.size());
    return false;
  }
  if (indices.size() % 3 != 0) {
    Log::Errorf("Mesh '{}': {} indices do not make whole triangles", name, indices.size());
    return false;
  }
  for (uint32_t i : indices)
    if (i >= n) {
      Log::Errorf("Mesh '{}': index {} names no vertex (it has {})", name, i, n);
      return false;
    }
  // The start is widened before adding because a 32-bit sum could wrap: 4294967295 + 2 would
  // become 1 and pass the test.
  for (const SubMesh& s : subMeshes)
    if (static_cast<size_t>(s.indexStart) + s.indexCount > indices.size()) {
      Log::Errorf("Mesh '{}': a sub-mesh runs past the {} indices", name, indices.size());
      return false;
    }
  return true;
}

namespace {

constexpr float kPi = 3.14159265358979f;

// Collects vertices and triangles; each triangle is turned to face the way
// its vertex normals point, so builders need not track winding by hand.
// Front faces are those whose (b - a) x (c - a) points outward.
class Builder {
 public:
  explicit Builder(std::string name) : mesh_(std::make_shared<Mesh>(std::move(name))) {}

  // Grows the three arrays together, which keeps their lengths equal as Validate demands, and
  // returns the new vertex's index.
  uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& t) {
    mesh_->vertices.push_back(p);
    mesh_->normals.push_back(n);
    mesh_->uv.push_back(t);
    return static_cast<uint32_t>(mesh_->vertices.size() - 1);
  }

  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = mesh_->vertices;
    const Vector3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
    if (glm::length(face) < 1e-10f) return;  // a pole or a seam: nothing to draw
    const auto& n = mesh_->normals;
    // The summed normals stand for the outward side. A negative dot product means the triangle
    // faces inward, and swapping two corners reverses it.
    if (glm::dot(face, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
    mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
  }

  // A flat quad around `center`: `right` and `up` are half the sides.
  void Quad(const Vector3& center, const Vector3& right, const Vector3& up, const Vector3& n) {
    const uint32_t i0 = Vertex(center - right - up, n, {0, 0});
    const uint32_t i1 = Vertex(center + right - up, n, {1, 0});
    const uint32_t i2 = Vertex(center + right + up, n, {1, 1});
    const uint32_t i3 = Vertex(center - right + up, n, {0, 1});
    // The order given here need not be right. With right +X, up +Y and n +Z, (i0, i2, i1) has a
    // cross product along -Z, so Triangle stores (i0, i1, i2).
    Triangle(i0, i2, i1);
    Triangle(i0, i3, i2);
  }

  void FlatTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& n,
                    const Vector2& ta, const Vector2& tb, const Vector2& tc) {
    // The Vertex calls may run in any order, but each index still reaches its own parameter.
    Triangle(Vertex(a, n, ta), Vertex(b, n, tb), Vertex(c, n, tc));
  }

  // A grid of (columns + 1) x (rows + 1) vertices from a position/normal
  // function of (u, v) in 0..1, joined in quads.
  template <typename F>
  void Grid(int columns, int rows, F&& at) {
    // A mesh may already hold other parts, so the grid's indices are offset by the vertices
    // present before it.
    const uint32_t first = static_cast<uint32_t>(mesh_->vertices.size());
    // Both loops include the end value, so u and v reach 1. On a closed shape the last column
    // repeats the first one's positions with u = 1, which lets a texture wrap without running
    // backwards across the seam.
    for (int r = 0; r <= rows; ++r)
      for (int c = 0; c <= columns; ++c) {
        const float u = static_cast<float>(c) / columns;
        const float v = static_cast<float>(r) / rows;
        auto [p, n] = at(u, v);
        Vertex(p, n, {u, v});
      }
    const uint32_t stride = static_cast<uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        // Vertices lie row by row. With 24 columns the stride is 25, so in a grid starting at 0
        // the cell at row 0, column 3 has corners 3, 4, 29 and 28.
        const uint32_t i0 = first + r * stride + c;
        const uint32_t i1 = i0 + 1;
        const uint32_t i2 = i0 + stride + 1;
        const uint32_t i3 = i0 + stride;
        Triangle(i0, i1, i2);
        Triangle(i0, i2, i3);
      }
  }

  // A flat ring (or disc when inner is 0) at height y facing `n`.
  void Annulus(float inner, float outer, float y, float arc, int segments, const Vector3& n) {
    // u runs round the arc and v from the inner to the outer edge. When inner is 0 the first row
    // collapses into the centre, and Triangle drops the zero-area half of each cell.
    Grid(segments, 1, [&](float u, float v) {
      const float a = u * arc;
      const float r = inner + (outer - inner) * v;
      return std::pair{Vector3{r * std::cos(a), y, r * std::sin(a)}, n};
    });
  }

  std::shared_ptr<Mesh> Finish() {
    mesh_->MarkModified();
    return mesh_;
  }

 private:
  std::shared_ptr<Mesh> mesh_;
};

int AtLeast(int v, int min) {
  return v < min ? min : v;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Box(const Vector3& size) {
  Builder b("Cube");
  const Vector3 h = size * 0.5f;
  // Each face by its outward normal and the direction that is "up" on it.
  const std::array<std::pair<Vector3, Vector3>, 6> faces{{
      {{1, 0, 0}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 1, 0}},
      {{0, 0, 1}, {0, 1, 0}},
      {{0, 0, -1}, {0, 1, 0}},
      {{0, 1, 0}, {0, 0, 1}},
      {{0, -1, 0}, {0, 0, -1}},
  }};
  for (const auto& [n, up] : faces) {
    // Both vectors are unit axes, so multiplying by h picks the half size along each. For size (2,
    // 4, 6) the +X face has its centre at (1, 0, 0), right (0, 0, 3) and up (0, 2, 0). Faces share
    // no vertices, which keeps the edges sharp.
    const Vector3 right = glm::cross(n, up);
    b.Quad(n * h, right * h, up * h, n);
  }
  return b.Finish();
}

std::shared_ptr<Mesh> Mesh::Wedge(const Vector3& size) {
  Builder b("Wedge");
  const Vector3 h = size * 0.5f;
  b.Quad({0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z}, {0, -1, 0});
  b.Quad({0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}, {0, 0, 1});
  const Vector3 slopeUp{0, h.y, h.z};
  // Perpendicular to the slope: its dot product with slopeUp is size.z * h.y - size.y * h.z, which
  // is zero. A unit wedge gets about (0, 0.71, -0.71).
  const Vector3 n = glm::normalize(Vector3{0, size.z, -size.y});
  b.Quad({0, 0, 0}, {h.x, 0, 0}, slopeUp, n);
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * h.x;
    // Both sides list their corners in the same order; Triangle turns the one that would face
    // inward.
    b.FlatTriangle({x, -h.y, -h.z}, {x, -h.y, h.z}, {x, h.y, h.z}, {side, 0, 0}, {0, 0}, {1, 0},
                   {1, 1});
  }
  return b.Finish();
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
  segments = AtLeast(segments, 3);
  Builder b("Cylinder");
  const float h = height * 0.5f;
  b.Grid(segments, 1, [&](float u, float v) {
    const float a = u * 2 * kPi;
    const Vector3 radial{std::cos(a), 0, std::sin(a)};
    return std::pair{radial * radius + Vector3{0, -h + v * height, 0}, radial};
  });
  // The caps add their own rim vertices, since the wall's normals there point outward and not
  // along Y.
  b.Annulus(0, radius, h, 2 * kPi, segments, {0, 1, 0});
  b.Annulus(0, radius, -h, 2 * kPi, segments, {0, -1, 0});
  return b.Finish();
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
  segments = AtLeast(segments, 3);
  // With a single ring both rows would lie at the poles and the sphere would have no body.
  rings = AtLeast(rings, 2);
  Builder b("Sphere");
  b.Grid(segments, rings, [&](float u, float v) {
    const float lon = u * 2 * kPi;
    const float lat = (v - 0.5f) * kPi;
    const Vector3 n{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
    return std::pair{n * radius, n};
  });
  return b.Finish();
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float depth, int subdivisions) {
  // Zero subdivisions would make Grid divide by zero.
  subdivisions = AtLeast(subdivisions, 1);
  Builder b("Plane");
  b.Grid(subdivisions, subdivisions, [&](float u, float v) {
    return std::pair{Vector3{(u - 0.5f) * width, 0, (v - 0.5f) * depth}, Vector3{0, 1, 0}};
  });
  return b.Finish();
}

std::shared_ptr<Mesh> Mesh::Torus(float ringRadius, float tubeRadius, float arcDegrees,
                                  int ringSegments, int tubeSegments) {
  ringSegments = AtLeast(ringSegments, 3);
  tubeSegments = AtLeast(tubeSegments, 3);
  const float arc = glm::radians(glm::clamp(arcDegrees, 1.0f, 360.0f));
  Builder b("Torus");
  b.Grid(ringSegments, tubeSegments, [&](float u, float v) {
    const float a = u * arc;
    const float t = v * 2 * kPi;
    const Vector3 radial{std::cos(a), 0, std::sin(a)};
    // The tube's circle starts on the outer side and turns toward up. With ring radius 0.5 and
    // tube radius 0.1, at u = 0 the point for v = 0 is (0.6, 0, 0) and for v = 0.25 it is (0.5,
    // 0.1, 0). The ends of a partial arc stay open.
    const Vector3 n = radial * std::cos(t) + kUp * std::sin(t);
    return std::pair{radial * ringRadius + n * tubeRadius, n};
  });
  return b.Finish();
}

std::shared_ptr<Mesh> Mesh::Tube(float outerRadius, float innerRadius, float height,
                                 float arcDegrees, int segments) {
  segments = AtLeast(segments, 3);
  // Radii given the wrong way round are exchanged, so the wall thickness below is not negative.
  if (innerRadius > outerRadius) std::swap(innerRadius, outerRadius);
  const float arc = glm::radians(glm::clamp(arcDegrees, 1.0f, 360.0f));
  const float h = height * 0.5f;
  Builder b("Tube");
  // One pass per wall: side also flips the normal, so the inner wall faces the axis.
  for (float side : {1.0f, -1.0f}) {
    const float r = side > 0 ? outerRadius : innerRadius;
    b.Grid(segments, 1, [&](float u, float v) {
      const float a = u * arc;
      const Vector3 radial{std::cos(a), 0, std::sin(a)};
      return std::pair{radial * r + Vector3{0, -h + v * height, 0}, radial * side};
    });
  }
  b.Annulus(innerRadius, outerRadius, h, arc, segments, {0, 1, 0});
  b.Annulus(innerRadius, outerRadius, -h, arc, segments, {0, -1, 0});
  // A partial arc leaves the wall's cross-section open at both ends, so each gets a quad. For
  // radii 0.5 and 0.4 it is centred at 0.45 and reaches 0.05 either way.
  if (arcDegrees < 360.0f) {
    const float mid = (outerRadius + innerRadius) * 0.5f;
    const float half = (outerRadius - innerRadius) * 0.5f;
    for (float a : {0.0f, arc}) {
      const Vector3 radial{std::cos(a), 0, std::sin(a)};
      const Vector3 tangent{-std::sin(a), 0, std::cos(a)};
      // The normal points away from the solid: backwards at the start, forwards at the end. The
      // exact comparison holds because the start is the literal 0 and the arc is at least one
      // degree.
      const Vector3 n = a == 0.0f ? -tangent : tangent;
      b.Quad(radial * mid, radial * half, {0, h, 0}, n);
    }
  }
  return b.Finish();
}

std::shared_ptr<Mesh> Mesh::Create(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube:
      return Box({1, 1, 1});
    case PrimitiveType::Wedge:
      return Wedge({1, 1, 1});
    case PrimitiveType::Cylinder:
      return Cylinder(0.5f, 1.0f);
    case PrimitiveType::Sphere:
      return Sphere(0.5f);
    case PrimitiveType::Plane:
      return Plane(1, 1);
    case PrimitiveType::Torus:
      return Torus(0.5f, 0.1f);
    case PrimitiveType::Tube:
      return Tube(0.5f, 0.4f, 1.0f);
  }
  // For a value outside the enumerators, which a cast can produce.
  return Box({1, 1, 1});
}

const std::shared_ptr<Mesh>& Mesh::Shared(PrimitiveType type) {
  // Built once, on the first call. The order must match PrimitiveType, whose value is the index
  // below, so a new primitive needs an entry here at the same position. An edit to one of these
  // meshes shows wherever it is used.
  static const std::array<std::shared_ptr<Mesh>, 7> shared{
      Create(PrimitiveType::Cube),   Create(PrimitiveType::Wedge), Create(PrimitiveType::Cylinder),
      Create(PrimitiveType::Sphere), Create(PrimitiveType::Plane), Create(PrimitiveType::Torus),
      Create(PrimitiveType::Tube)};
  return shared[static_cast<size_t>(type)];
}

}  // namespace engine
