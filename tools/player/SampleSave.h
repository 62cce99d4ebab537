#pragma once

#include "engine/storage/Store.h"

namespace vortanel {

/// A believable save from the middle of a run, with the tutorials and the earlier episodes behind it.
struct SampleSave {
    int story = 0, stage = 1, wave = 1;
    /// What one tap deals, in monsters of this wave. The party is hired and levelled to match.
    double strength = 1;

    void writeTo(engine::Store& save) const;
};

} // namespace vortanel
