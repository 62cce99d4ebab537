#pragma once

#include <initializer_list>

namespace vortanel {

/// The numbered operations of a scene that has a crowd. Each is one second of a zombie's idle wander.
class CrowdEntries {
public:
    void onMons01Animation() { wander(0); }
    void onMons02Animation() { wander(1); }
    void onMons03Animation() { wander(2); }
    void onMons04Animation() { wander(3); }
    void onMons05Animation() { wander(4); }
    void onMons06Animation() { wander(5); }
    void onMons07Animation() { wander(6); }
    void onMons08Animation() { wander(7); }
    void onMons09Animation() { wander(8); }
    void onMons10Animation() { wander(9); }
    void onMons11Animation() { wander(10); }
    void onMons12Animation() { wander(11); }

protected:
    ~CrowdEntries() = default;

    virtual void wander(int slot) = 0;

    /// Sets all twelve going, in the order of their numbers.
    void startWandering() {
        for (const auto entry : {&CrowdEntries::onMons01Animation, &CrowdEntries::onMons02Animation,
                                 &CrowdEntries::onMons03Animation, &CrowdEntries::onMons04Animation,
                                 &CrowdEntries::onMons05Animation, &CrowdEntries::onMons06Animation,
                                 &CrowdEntries::onMons07Animation, &CrowdEntries::onMons08Animation,
                                 &CrowdEntries::onMons09Animation, &CrowdEntries::onMons10Animation,
                                 &CrowdEntries::onMons11Animation, &CrowdEntries::onMons12Animation})
            (this->*entry)();
    }
};

} // namespace vortanel
