// The lit colour of a vertex under one directional light, worked out without GL.
#include "gl/GL_DirectionalLight.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// 90 degrees about y, column-major: x goes to -z, z to x.
const float kQuarterTurnY[16] = {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
// Scales by a half and moves by 3, 4, 5. The move must not affect a normal, and the changed length
// must be evened out before lighting.
const float kHalfScale[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 3, 4, 5, 1};
// The y column is zero, so the matrix has no inverse.
const float kSingular[16] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// A light direction used at its length of 2 would double the diffuse part.
const float kFromFront[4] = {0, 0, 2, 0}; // towards +z, not of unit length
const float kGrey[4] = {0.2f, 0.2f, 0.2f, 1};
const float kWhite[4] = {1, 1, 1, 1};
// Black as an emission; as a light direction it has no length and cannot be normalised.
const float kNone[4] = {0, 0, 0, 1};
// Its alpha of 0.75 is the alpha expected in each case, whatever the light or emission.
const float kDiffuse[4] = {0.5f, 0.25f, 0.75f, 0.75f};

struct CLightCase
{
    const char* what;
    const float* modelview;
    const float* emission;
    CGL_Vector normal;
    float expected[4];
};

} // namespace

// The diffuse part is scaled by the cosine between normal and light: at 60 degrees 0.5 becomes
// 0.25. Turned away, the cosine is -1 and must count as 0, which leaves the ambient part.
TEST(GL_DirectionalLight, ColourIsAmbientPlusDiffuseAsFarAsTheNormalFacesTheLight)
{
    // Ambient: scene 0.2 + light 0.2 on a 0.2 material = 0.08 per channel.
    const float a = 0.08f;
    // In the quarter turn the normal -x becomes +z and faces the light, so the normal is turned
    // but the light direction is not.
    const CLightCase cases[] = {
        {"facing the light", kIdentity, kNone, {0, 0, 1}, {a + 0.5f, a + 0.25f, a + 0.75f, 0.75f}},
        {"turned away", kIdentity, kNone, {0, 0, -1}, {a, a, a, 0.75f}},
        {"at 60 degrees", kIdentity, kNone, {0, std::sqrt(3.0f) / 2, 0.5f}, {a + 0.25f, a + 0.125f, a + 0.375f, 0.75f}},
        {"normal not of unit length", kIdentity, kNone, {0, 0, 7}, {a + 0.5f, a + 0.25f, a + 0.75f, 0.75f}},
        {"turned by the modelview", kQuarterTurnY, kNone, {-1, 0, 0}, {a + 0.5f, a + 0.25f, a + 0.75f, 0.75f}},
        {"scaled and moved by the modelview", kHalfScale, kNone, {0, 0, 1}, {a + 0.5f, a + 0.25f, a + 0.75f, 0.75f}},
        {"clamped at one", kIdentity, kWhite, {0, 0, 1}, {1, 1, 1, 0.75f}},
    };
    for (const CLightCase& c : cases)
    {
        CGL_DirectionalLight light;
        ASSERT_TRUE(light.Set(c.modelview, kFromFront, kGrey, kWhite, kGrey, c.emission, kGrey, kDiffuse)) << c.what;
        float rgba[4];
        light.Colour(c.normal, rgba);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(rgba[k], c.expected[k], 1e-6f) << c.what << ", channel " << k;
    }
}

// Each call has just one fault, the matrix in the first and the direction in the second, so each
// refusal is tested by itself.
TEST(GL_DirectionalLight, RefusesASingularModelviewAndALightWithoutDirection)
{
    CGL_DirectionalLight light;
    EXPECT_FALSE(light.Set(kSingular, kFromFront, kGrey, kWhite, kGrey, kNone, kGrey, kDiffuse));
    EXPECT_FALSE(light.Set(kIdentity, kNone, kGrey, kWhite, kGrey, kNone, kGrey, kDiffuse));
}
