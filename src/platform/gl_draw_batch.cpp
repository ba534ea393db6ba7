#include "platform/gl_draw_batch.h"

#include <cstring>

namespace {
constexpr size_t MaxBatchBytes = 4u << 20;

enum Attribute : GLuint { Position = 0, Color = 1, Normal = 2, TexCoord = 3 };

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DescribeLayout(VertexFormat format)
{
    GLsizei stride = static_cast<GLsizei>(VertexStride(format));
    glEnableVertexAttribArray(Position);
    glEnableVertexAttribArray(TexCoord);
    switch (format) {
    case VertexFormat::Screen:
        glVertexAttribPointer(Position, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(ScreenVertex, x)));
        glEnableVertexAttribArray(Color);
        glVertexAttribPointer(Color, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(ScreenVertex, color)));
        glVertexAttribPointer(TexCoord, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(ScreenVertex, u)));
        break;
    case VertexFormat::World:
        glVertexAttribPointer(Position, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(WorldVertex, x)));
        glEnableVertexAttribArray(Color);
        glVertexAttribPointer(Color, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(WorldVertex, color)));
        glVertexAttribPointer(TexCoord, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(WorldVertex, u)));
        break;
    case VertexFormat::Mesh:
        glVertexAttribPointer(Position, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, x)));
        glEnableVertexAttribArray(Normal);
        glVertexAttribPointer(Normal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, nx)));
        glVertexAttribPointer(TexCoord, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, u)));
        break;
    }
}
} // namespace

GlDrawBatch::GlDrawBatch()
{
    glGenVertexArrays(3, arrays_);
    glGenBuffers(3, vertexBuffers_);
    glGenBuffers(3, indexBuffers_);
    for (int f = 0; f < 3; ++f) {
        glBindVertexArray(arrays_[f]);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffers_[f]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffers_[f]);
        DescribeLayout(static_cast<VertexFormat>(f));
    }
    glBindVertexArray(0);
    // Formats without a colour read this one.
    glVertexAttrib4f(Color, 1.0f, 1.0f, 1.0f, 1.0f);
}

GlDrawBatch::~GlDrawBatch()
{
    glDeleteVertexArrays(3, arrays_);
    glDeleteBuffers(3, vertexBuffers_);
    glDeleteBuffers(3, indexBuffers_);
}

bool GlDrawBatch::Accepts(VertexFormat format, size_t vertexCount) const
{
    if (Empty())
        return true;
    return format == format_ && vertexBytes_.size() + vertexCount * VertexStride(format) <= MaxBatchBytes;
}

void GlDrawBatch::Begin(VertexFormat format)
{
    if (Empty()) {
        format_ = format;
        vertexBytes_.clear();
    }
}

uint32_t GlDrawBatch::AddVertices(VertexFormat format, const void* vertices, size_t count)
{
    size_t stride = VertexStride(format);
    uint32_t base = static_cast<uint32_t>(vertexBytes_.size() / stride);
    size_t old = vertexBytes_.size();
    vertexBytes_.resize(old + count * stride);
    std::memcpy(vertexBytes_.data() + old, vertices, count * stride);
    return base;
}

void GlDrawBatch::Append(PrimitiveType type, uint32_t primitiveCount, VertexFormat format, const void* vertices)
{
    uint32_t count = VerticesForPrimitives(type, primitiveCount);
    if (count == 0 || !vertices)
        return;
    Begin(format);
    uint32_t base = AddVertices(format, vertices, count);
    AppendTriangleList(type, primitiveCount, [](uint32_t k) { return k; }, base, indices_);
}

void GlDrawBatch::AppendIndexed(PrimitiveType type, uint32_t vertexCount, uint32_t primitiveCount,
                                VertexFormat format, const void* vertices, const uint32_t* indices)
{
    if (vertexCount == 0 || primitiveCount == 0 || !vertices || !indices)
        return;
    Begin(format);
    size_t first = indices_.size();
    AppendTriangleList(type, primitiveCount, [indices](uint32_t k) { return indices[k]; }, 0, indices_);
    // Keep only triangles whose corners all exist.
    size_t kept = first;
    for (size_t i = first; i < indices_.size(); i += 3) {
        if (indices_[i] < vertexCount && indices_[i + 1] < vertexCount && indices_[i + 2] < vertexCount) {
            for (size_t c = 0; c < 3; ++c)
                indices_[kept + c] = indices_[i + c];
            kept += 3;
        }
    }
    indices_.resize(kept);
    if (kept == first)
        return;
    uint32_t base = AddVertices(format, vertices, vertexCount);
    for (size_t i = first; i < kept; ++i)
        indices_[i] += base;
}

void GlDrawBatch::Draw()
{
    if (Empty())
        return;
    int f = static_cast<int>(format_);
    glBindVertexArray(arrays_[f]);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffers_[f]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes_.size()), vertexBytes_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    vertexBytes_.clear();
    indices_.clear();
}
