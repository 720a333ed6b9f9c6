/*
 * Turns quads into triangles on the CPU and sends them in batches, one for each run of quads with
 * the same picture. draw() sets the program, blending and buffers that flush() relies on, then
 * fills the vertex list; flush() uploads, draws and empties it. Pictures A, A, B take two draws,
 * but A, B, A take three, since later quads must cover earlier ones.
 */
#include "platform/render/gl/OverlayDrawer.h"

#include "platform/render/gl/GlDevice.h"

namespace platform {

OverlayDrawer::OverlayDrawer(GlDevice& device) : device_(device) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Eight floats a vertex: position at 0, uv at 2, colour at 4.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
}

OverlayDrawer::~OverlayDrawer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void OverlayDrawer::flush(const OverlayQuad* imageOwner) {
    if (vertices_.empty()) return;
    GlProgram& p = device_.builtin(GlDevice::Builtin::Overlay);
    // Without a usable picture the quad is still drawn, with the shader told not to use one.
    const bool textured = imageOwner && imageOwner->image && !imageOwner->image->empty();
    glUniform1f(p.location("u_useImage"), textured ? 1.0f : 0.0f);
    if (textured) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, device_.texture(imageOwner->image));
        // Interface pictures are drawn near their own size: no blur from smaller copies.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    // One quad is 48 floats, so 6 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / 8));
    vertices_.clear();
}

void OverlayDrawer::draw(const std::vector<OverlayQuad>& quads, float windowWidth, float windowHeight) {
    if (quads.empty()) return;
    GlProgram& p = device_.builtin(GlDevice::Builtin::Overlay);
    glUseProgram(p.id());
    glUniform2f(p.location("u_windowSize"), windowWidth, windowHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: at half opacity over 1 it
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    // The vertex array does not remember this binding, and flush() uploads through it.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Quads that share a picture (or have none) go in one draw, order kept.
    const OverlayQuad* batch = nullptr;
    for (const OverlayQuad& q : quads) {
        // A wholly transparent quad (a pad that only takes presses) changes
        // no pixel: blending it over the whole window is wasted work.
        if (!(q.color.a > 0)) continue;
        // The waiting vertices belong to the previous picture, so they go out before this quad's
        // are added.
        if (batch && batch->image != q.image) flush(batch);
        batch = &q;
        const float x0 = q.min.x, y0 = q.min.y, x1 = q.max.x, y1 = q.max.y;
        const float u0 = q.uvMin.x, v0 = q.uvMin.y, u1 = q.uvMax.x, v1 = q.uvMax.y;
        const float c[4] = {q.color.r, q.color.g, q.color.b, q.color.a};
        const float corners[4][4] = {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
        for (int k : {0, 1, 2, 0, 2, 3})
            vertices_.insert(vertices_.end(),
                             {corners[k][0], corners[k][1], corners[k][2], corners[k][3], c[0], c[1], c[2], c[3]});
    }
    // Sends the last run; if every quad was skipped, batch is null and the list empty, and flush()
    // returns at once.
    flush(batch);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace platform
