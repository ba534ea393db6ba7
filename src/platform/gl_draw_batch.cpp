/*
 * Collects draws of one vertex format as a triangle list, with the vertices and indices in client
 * memory, and Draw uploads them and issues them in one indexed call. Each format has its own
 * vertex array object and a pair of stream buffers, vertex and index. These are written
 * ring-fashion: segments written since the last fence are fenced when a write moves into another
 * segment or wraps, and a write waits on the fences of the segments it covers.
 */
#include "platform/gl_draw_batch.h"

#include <algorithm>
#include <cstring>

namespace kollo2 {

namespace {
// A non-empty batch takes no draw that would grow its vertex bytes past 4 MiB; an empty batch
// takes any draw.
constexpr size_t MaxBatchBytes = 4u << 20;
// The driver keeps every stream buffer's storage resident, six of them even
// when idle; a busy frame goes round this size a few times, which costs far
// less than holding megabytes that are never written.
constexpr size_t StreamBufferBytes = 1u << 20;

enum Attribute : GLuint { Position = 0, Color = 1, Normal = 2, TexCoord = 3 };

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Binds attribute pointers into whatever buffer is on GL_ARRAY_BUFFER, so the vertex stream is
// bound before this is called.
void DescribeLayout(VertexFormat format)
{
    GLsizei stride = static_cast<GLsizei>(VertexStride(format));
    glEnableVertexAttribArray(Position);
    glEnableVertexAttribArray(TexCoord);
    switch (format) {
    case VertexFormat::Screen:
        glVertexAttribPointer(Position, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(ScreenVertex, x)));
        glEnableVertexAttribArray(Color);
        // A size of GL_BGRA reads the packed colour's bytes in blue-green-red-alpha order and
        // normalises each to 0–1.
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
        // Mesh vertices carry a normal instead of a colour, so the colour attribute stays disabled
        // for them.
        glEnableVertexAttribArray(Normal);
        glVertexAttribPointer(Normal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, nx)));
        glVertexAttribPointer(TexCoord, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, u)));
        break;
    }
}
} // namespace

size_t GlDrawBatch::StreamBuffer::Write(const void* data, size_t bytes, size_t align, bool reuseStorage)
{
    // Rounds up to the alignment; for example, used = 100 with a 28-byte stride gives offset 112.
    size_t offset = (used + align - 1) / align * align;
    if (offset + bytes > capacity) {
        // Data bigger than the buffer, or a write with reuse off, gets new storage at least as big
        // as the data. Otherwise the buffer wraps to 0 after fencing what was written.
        if (bytes > capacity || !reuseStorage)
            FreshStorage(std::max(bytes, capacity));
        else
            FenceWrittenSegments();
        offset = 0;
    } else if (used > 0 && SegmentOf(offset) != SegmentOf(used - 1)) {
        FenceWrittenSegments();
    }
    // Segments still read by unfinished draws must be complete before they are overwritten. The
    // covered segments are then marked written, to be fenced later.
    WaitForSegments(SegmentOf(offset), SegmentOf(offset + bytes - 1));
    // Unsynchronised mapping is allowed because the waits above already keep earlier draws' data
    // untouched.
    GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
    void* destination = glMapBufferRange(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), access);
    if (destination) {
        std::memcpy(destination, data, bytes);
        glUnmapBuffer(target);
    } else {
        // Used when mapping fails.
        glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
    }
    used = offset + bytes;
    return offset;
}

void GlDrawBatch::StreamBuffer::FreshStorage(size_t bytes)
{
    // The old storage stays with the draws that use it.
    DropFences();
    capacity = bytes;
    used = 0;
    // glBufferData acts on the buffer bound to target, so the caller binds it first.
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
}

void GlDrawBatch::StreamBuffer::DropFences()
{
    for (size_t s = 0; s < RingSegments; ++s) {
        if (fences[s])
            glDeleteSync(fences[s]);
        fences[s] = nullptr;
        written[s] = false;
    }
}

void GlDrawBatch::StreamBuffer::FenceWrittenSegments()
{
    // Every draw that reads these segments has been sent by now.
    for (size_t s = 0; s < RingSegments; ++s) {
        if (!written[s])
            continue;
        fences[s] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        written[s] = false;
    }
}

void GlDrawBatch::StreamBuffer::WaitForSegments(size_t first, size_t last)
{
    constexpr GLuint64 OneSecond = 1000000000;
    for (size_t s = first; s <= last; ++s) {
        if (fences[s]) {
            // Waits one second at a time, flushing commands, until the fence signals.
            while (glClientWaitSync(fences[s], GL_SYNC_FLUSH_COMMANDS_BIT, OneSecond) == GL_TIMEOUT_EXPIRED) {
            }
            glDeleteSync(fences[s]);
            fences[s] = nullptr;
        }
        written[s] = true;
    }
}

GlDrawBatch::GlDrawBatch()
{
    glGenVertexArrays(3, arrays_);
    for (int f = 0; f < 3; ++f) {
        glBindVertexArray(arrays_[f]);
        for (StreamBuffer* b : {&vertexBuffers_[f], &indexBuffers_[f]}) {
            // The index buffer is bound while its vertex array is bound, so the array records it
            // and Draw need not bind it again.
            b->target = b == &vertexBuffers_[f] ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
            glGenBuffers(1, &b->name);
            glBindBuffer(b->target, b->name);
            b->FreshStorage(StreamBufferBytes);
        }
        // Each array's index f is the VertexFormat it describes.
        DescribeLayout(static_cast<VertexFormat>(f));
    }
    glBindVertexArray(0);
    // Formats without a colour read this one.
    glVertexAttrib4f(Color, 1.0f, 1.0f, 1.0f, 1.0f);
}

GlDrawBatch::~GlDrawBatch()
{
    glDeleteVertexArrays(3, arrays_);
    for (int f = 0; f < 3; ++f) {
        for (StreamBuffer* b : {&vertexBuffers_[f], &indexBuffers_[f]}) {
            b->DropFences();
            glDeleteBuffers(1, &b->name);
        }
    }
}

bool GlDrawBatch::Accepts(VertexFormat format, size_t vertexCount) const
{
    if (Empty())
        return true;
    // Only the vertex bytes are limited; the indices take no part in the check.
    return format == format_ && vertexBytes_.size() + vertexCount * VertexStride(format) <= MaxBatchBytes;
}

void GlDrawBatch::Begin(VertexFormat format)
{
    if (Empty()) {
        // The format and vertex bytes are taken only when the batch is empty; Accepts keeps later
        // draws in a non-empty batch to the same format.
        format_ = format;
        vertexBytes_.clear();
    }
}

uint32_t GlDrawBatch::AddVertices(VertexFormat format, const void* vertices, size_t count)
{
    size_t stride = VertexStride(format);
    // The index of the first new vertex; for example, 96 bytes already held at a 32-byte stride
    // gives base 3.
    uint32_t base = static_cast<uint32_t>(vertexBytes_.size() / stride);
    size_t old = vertexBytes_.size();
    vertexBytes_.resize(old + count * stride);
    std::memcpy(vertexBytes_.data() + old, vertices, count * stride);
    return base;
}

void GlDrawBatch::Append(PrimitiveType type, uint32_t primitiveCount, VertexFormat format, const void* vertices)
{
    uint32_t count = VerticesForPrimitives(type, primitiveCount);
    // A draw with no vertices, or no vertex data, adds nothing.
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
    // Indices are built against the caller's vertices first, with base 0, so they can be checked
    // against vertexCount. The base is added only after the vertices are copied.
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
    // When no triangle survives, no vertices are copied either.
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
    size_t stride = VertexStride(format_);
    glBindVertexArray(arrays_[f]);
    // The vertex array does not record the GL_ARRAY_BUFFER binding, and Write maps the buffer
    // bound to its target, so the stream is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffers_[f].name);
    // The offset is aligned to the stride, so dividing it by the stride gives a whole base vertex;
    // for example, offset 112 at stride 28 gives base vertex 4.
    size_t vertexOffset = vertexBuffers_[f].Write(vertexBytes_.data(), vertexBytes_.size(), stride, reuseStorage_);
    size_t indexOffset =
        indexBuffers_[f].Write(indices_.data(), indices_.size() * sizeof(uint32_t), sizeof(uint32_t), reuseStorage_);
    glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, Offset(indexOffset),
                             static_cast<GLint>(vertexOffset / stride));
    vertexBytes_.clear();
    indices_.clear();
}

} // namespace kollo2
