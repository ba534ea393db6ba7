#pragma once
// Collects consecutive draws of one vertex format as an indexed triangle list
// and sends them to OpenGL in one call. The device flushes it before any state
// change, so every draw in a batch shares exactly the same state.
#include <GL/gl.h>

#include <array>
#include <cstddef>
#include <vector>

#include "platform/device.h"

namespace kollo2 {

// Appends the triangles of a list, strip or fan as list indices, keeping each
// triangle's first vertex first (flat shading takes its colour) and its
// winding. index(k) gives the vertex of the k-th primitive corner; base is
// added to every index.
template <typename IndexOf>
void AppendTriangleList(PrimitiveType type, uint32_t primitiveCount, IndexOf index, uint32_t base,
                        std::vector<uint32_t>& out)
{
    for (uint32_t t = 0; t < primitiveCount; ++t) {
        uint32_t a, b, c;
        switch (type) {
        case PrimitiveType::TriangleList: a = index(3 * t); b = index(3 * t + 1); c = index(3 * t + 2); break;
        case PrimitiveType::TriangleStrip:
            a = index(t);
            b = index(t % 2 == 0 ? t + 1 : t + 2);
            c = index(t % 2 == 0 ? t + 2 : t + 1);
            break;
        case PrimitiveType::TriangleFan:
        default: a = index(t + 1); b = index(t + 2); c = index(0); break;
        }
        out.push_back(base + a);
        out.push_back(base + b);
        out.push_back(base + c);
    }
}

class GlDrawBatch {
public:
    GlDrawBatch();
    ~GlDrawBatch();
    GlDrawBatch(const GlDrawBatch&) = delete;
    GlDrawBatch& operator=(const GlDrawBatch&) = delete;

    bool Empty() const { return indices_.empty(); }
    VertexFormat Format() const { return format_; }
    // False when the draw must start a new batch (other format, or full).
    bool Accepts(VertexFormat format, size_t vertexCount) const;

    void Append(PrimitiveType type, uint32_t primitiveCount, VertexFormat format, const void* vertices);
    // Triangles that name a vertex outside the given vertices are dropped.
    void AppendIndexed(PrimitiveType type, uint32_t vertexCount, uint32_t primitiveCount, VertexFormat format,
                       const void* vertices, const uint32_t* indices);

    // Sends the batch with the OpenGL state in force, then empties it.
    void Draw();

    // Off: every full stream buffer gets fresh storage instead of coming
    // round again; the frame probe weighs the one against the other.
    void ReuseStreamStorage(bool reuse) { reuseStorage_ = reuse; }

private:
    // A ring written front to back and never overwritten while the
    // rasteriser may still read it: writing into a buffer that queued draws
    // use would make a software rasteriser finish the whole frame first, and
    // fresh storage for every lap costs the driver clearing new pages. So the
    // ring is cut into segments; leaving one fences the draws that read it,
    // and the next lap waits for that fence (long signalled, as a rule)
    // before writing there again.
    static constexpr size_t RingSegments = 4;
    struct StreamBuffer {
        GLuint name = 0;
        GLenum target = 0;
        size_t used = 0;
        size_t capacity = 0;
        std::array<GLsync, RingSegments> fences{};
        std::array<bool, RingSegments> written{}; // since the segment's last fence

        // Copies the bytes at an offset that is a multiple of align; returns it.
        // The buffer must be bound to its target.
        size_t Write(const void* data, size_t bytes, size_t align, bool reuseStorage);
        void FreshStorage(size_t bytes);
        void DropFences();

    private:
        size_t SegmentOf(size_t offset) const { return offset * RingSegments / capacity; }
        void FenceWrittenSegments();
        void WaitForSegments(size_t first, size_t last);
    };

    void Begin(VertexFormat format);
    uint32_t AddVertices(VertexFormat format, const void* vertices, size_t count);

    VertexFormat format_ = VertexFormat::World;
    std::vector<uint8_t> vertexBytes_;
    std::vector<uint32_t> indices_;
    bool reuseStorage_ = true;
    GLuint arrays_[3] = {};
    StreamBuffer vertexBuffers_[3];
    StreamBuffer indexBuffers_[3];
};

} // namespace kollo2
