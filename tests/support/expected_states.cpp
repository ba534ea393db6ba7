/*
 * Checks a device's render states and stage-0 states against a table of expected rows. Each
 * mismatch is reported at the caller's line, naming the state from tables kept in step with the
 * enumerations.
 */
#include "support/expected_states.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace kollo2 {

namespace {
constexpr std::array RenderStateNames = {
    "ZEnable",   "ZWriteEnable",   "ZFunc",       "AlphaBlendEnable", "SrcBlend",      "DestBlend",
    "AlphaTestEnable", "AlphaRef", "AlphaFunc",   "Lighting",         "Ambient",       "FogEnable",
    "FogColor",  "FogTableMode",   "FogVertexMode", "RangeFogEnable", "FogStart",      "FogEnd",
    "ShadeMode", "DitherEnable",   "CullMode",    "NormalizeNormals",
    "ColorWriteEnable",
};
// Names are indexed by the enumerator's value, so the build fails if a render state is added
// without a name here.
static_assert(RenderStateNames.size() == static_cast<size_t>(RenderState::Count), "a render state has no name");

constexpr std::array StageStateNames = {
    "ColorOp", "ColorArg1", "ColorArg2", "AlphaOp", "AlphaArg1", "AlphaArg2",
    "MinFilter", "MagFilter", "MipFilter", "AddressU", "AddressV",
};
static_assert(StageStateNames.size() == static_cast<size_t>(TextureStageState::Count), "a stage state has no name");
} // namespace

void ExpectStates(const DeviceState& state, std::initializer_list<ExpectedState> table, std::source_location caller)
{
    for (const ExpectedState& row : table) {
        // The index was cast from the enumerator when the row was built; row.stage picks the
        // stage-0 array over the render states.
        const uint32_t actual = row.stage ? state.stage0[row.index] : state.renderStates[row.index];
        // The failure is non-fatal, so every row is checked even after one fails.
        if (actual != row.value)
            ADD_FAILURE_AT(caller.file_name(), caller.line())
                << (row.stage ? StageStateNames[row.index] : RenderStateNames[row.index]) << " is " << actual
                << ", expected " << row.value;
    }
}

} // namespace kollo2
