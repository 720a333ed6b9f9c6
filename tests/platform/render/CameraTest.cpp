// Which camera renders: the enabled one with the highest depth on an active
// object; ties go to the first in scene order.
#include "platform/render/Camera.h"
#include "tests/platform/render/RenderFixture.h"

using namespace platform;

namespace {

class Cameras : public render_tests::RenderFixture {
protected:
    std::string current() {
        Camera* c = Camera::current(engine());
        return c ? c->object().name() : "none";
    }
};

TEST_F(Cameras, TheHighestDepthRendersAndTiesGoToSceneOrder) {
    loadScene(R"({ "objects": [
        { "name": "Baja", "components": [ { "type": "Camera", "depth": -1 } ] },
        { "name": "Primera", "components": [ { "type": "Camera", "depth": 2 } ] },
        { "name": "Grupo", "children": [
            { "name": "Segunda", "components": [ { "type": "Camera", "depth": 2 } ] } ] },
        { "name": "Apagada", "components": [ { "type": "Camera", "depth": 9, "enabled": false } ] },
        { "name": "Oculta", "active": false, "components": [ { "type": "Camera", "depth": 9 } ] } ] })");
    EXPECT_EQ(current(), "Primera");
    step();
    ASSERT_TRUE(renderer().camera());
    EXPECT_EQ(renderer().camera()->object().name(), "Primera");

    find("Primera")->setActive(false);
    EXPECT_EQ(current(), "Segunda");
    component<Camera>("Segunda")->depth = -5;
    EXPECT_EQ(current(), "Baja");
    component<Camera>("Apagada")->setEnabled(true);
    EXPECT_EQ(current(), "Apagada");
    find("Oculta")->setActive(true);
    EXPECT_EQ(current(), "Apagada");  // same depth, earlier in the scene
    component<Camera>("Apagada")->setEnabled(false);
    EXPECT_EQ(current(), "Oculta");
}

TEST_F(Cameras, WithoutAnyNothingRendersAndNothingFails) {
    loadScene(R"({ "objects": [ { "name": "Solo" } ] })");
    step(2);
    EXPECT_EQ(current(), "none");
    EXPECT_EQ(renderer().camera(), nullptr);
    EXPECT_TRUE(renderer().lastFrame().blits.empty());
}

TEST_F(Cameras, ViewLooksAlongTheObjectsForwardAxis) {
    loadScene(R"({ "objects": [ { "name": "C", "position": [1, 2, 3], "rotation": [0, 90, 0],
        "components": [ { "type": "Camera", "fieldOfView": 40 } ] } ] })");
    auto* c = component<Camera>("C");
    // A point one metre ahead (+X after a quarter turn about Y) lies on the
    // view axis, in front of the camera (OpenGL: negative z).
    const vec3 ahead = c->transform().position() + c->transform().forward();
    const vec4 v = c->viewMatrix() * vec4(ahead, 1);
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_NEAR(v.y, 0, 1e-5);
    EXPECT_NEAR(v.z, -1, 1e-5);
    // And the camera's right lands on the screen's right.
    const vec4 r = c->viewMatrix() * vec4(c->transform().position() + c->transform().right(), 1);
    EXPECT_NEAR(r.x, 1, 1e-5);
    // The field of view is read when the frame is drawn: a change shows at once.
    const float before = c->projectionMatrix(1)[1][1];
    c->fieldOfView = 25;
    EXPECT_GT(c->projectionMatrix(1)[1][1], before);
}

}  // namespace
