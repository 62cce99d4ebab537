/*
 * Keeps the current host and carries its reports, from whichever thread, into the store. Reports
 * made while no route exists wait in a map until the next route's constructor hands them over.
 */
#include "Classes/app/Host.h"

#include "Classes/app/Keys.h"
#include "engine/storage/Store.h"

#include <map>
#include <mutex>
#include <utility>

namespace vortanel {
namespace {

Host* currentHost = nullptr;

std::mutex reportMutex;
engine::Store* reportStore = nullptr;
// Keyed by the key object's address; a second report for a key replaces the first, so 1 and then 0
// leaves 0.
std::map<const keys::IntKey*, int> earlyReports;

void storeReport(const keys::IntKey& key, int value) {
    const std::lock_guard lock(reportMutex);
    if (reportStore)
        reportStore->set(key, value);
    else
        earlyReports[&key] = value;
}

} // namespace

Host& host() {
    static Host idle;
    return currentHost ? *currentHost : idle;
}

Host* setHost(Host* replacement) {
    return std::exchange(currentHost, replacement);
}

void nativeMioCallbackCanShow(int available) {
    storeReport(keys::maioHantei, available);
}

void nativeMioCallbackComplete(int result) {
    storeReport(keys::rewardCheck, result);
}

HostReportRoute::HostReportRoute(engine::Store& store) {
    // Held until the hand-over is done, so that a new report cannot be overwritten by an older
    // one.
    const std::lock_guard lock(reportMutex);
    reportStore = &store;
    for (const auto& [key, value] : std::exchange(earlyReports, {}))
        store.set(*key, value);
}

HostReportRoute::~HostReportRoute() {
    // Waits for a report that is just being stored; later ones collect in earlyReports again.
    const std::lock_guard lock(reportMutex);
    reportStore = nullptr;
}

} // namespace vortanel
