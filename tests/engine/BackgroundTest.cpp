/*
 * Hands work to the background and takes its result back through Ahead<int>, checking that the
 * work runs once at most, on whichever thread gets to it first, and that its result or exception
 * is given once. The tests steer that race with HeldBackground, which keeps jobs from beginning,
 * and with a Gate that stops a job midway. waitForTheBackground then lets jobs left in the queue
 * pass before runs are counted. The last test ends a whole process with jobs waiting and reads the
 * outcome from its exit code.
 */
#include "engine/core/Background.h"
#include "tests/support/Eventually.h"
#include "tests/support/HeldBackground.h"
#include "tests/support/Process.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using vortanel::test::eventually;
using vortanel::test::Gate;
using vortanel::test::HeldBackground;
using Maybe = std::optional<Ahead<int>>;

/// Waits until the background has got past every job queued so far.
void waitForTheBackground() {
    // Shared with the job, since the waiter may return while set_value is still finishing.
    const auto reached = std::make_shared<std::promise<void>>();
    runInBackground([reached] { reached->set_value(); });
    reached->get_future().wait();
}

/// The text of what `call` throws, or nothing.
std::string thrownBy(const auto& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

// Both ways of asking must throw once the result has been given or let go of; a call that returns
// counts as a failure.
void expectRefused(Ahead<int>& ahead) {
    EXPECT_FALSE(ahead.isReady());
    const std::function<void()> calls[] = {[&] { ahead.take(); }, [&] { ahead.abandon(); }};
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "the result was given twice";
        } catch (const std::future_error& error) {
            EXPECT_EQ(error.code(), std::future_errc::future_already_retrieved);
        }
    }
}

TEST(Ahead, TakeGivesTheResultOnceWhereverTheWorkRan) {
    enum class Taker { BeforeTheBackground, WhileItWorks, AfterIt };
    for (const Taker taker : {Taker::BeforeTheBackground, Taker::WhileItWorks, Taker::AfterIt}) {
        SCOPED_TRACE(static_cast<int>(taker));
        std::atomic<int> runs = 0;
        std::atomic<bool> ranHere = false;
        Gate midway;
        // Only a taker that comes midway needs the gate shut; in the other cases the work would
        // stop there with nobody to open it.
        if (taker != Taker::WhileItWorks)
            midway.open();
        std::optional<HeldBackground> held;
        if (taker == Taker::BeforeTheBackground)
            held.emplace();

        // `here` is set on the test's thread as the work is handed over, so ranHere tells whether
        // take() ran the work itself.
        Ahead<int> ahead([&, here = std::this_thread::get_id()] {
            ++runs;
            ranHere = std::this_thread::get_id() == here;
            midway.pass();
            return 42;
        });
        std::jthread opener;
        if (taker == Taker::WhileItWorks) {
            ASSERT_TRUE(eventually([&] { return runs == 1; }));
            EXPECT_FALSE(ahead.isReady());
            // Once the taker waits for it.
            opener = std::jthread([&, taker = gettid()] {
                // `taker` was read on the test's thread, so this awaits that thread's sleep inside
                // take(); S is Linux's letter for it.
                eventually([&] { return vortanel::test::stateOf(taker) == 'S'; });
                midway.open();
            });
        }
        if (taker == Taker::AfterIt) {
            ASSERT_TRUE(eventually([&] { return ahead.isReady(); }));
        }

        EXPECT_EQ(ahead.take(), 42);
        EXPECT_EQ(ranHere, taker == Taker::BeforeTheBackground);
        // Lets the job still queued come up, which must not run the work a second time.
        held.reset();
        waitForTheBackground();
        EXPECT_EQ(runs, 1);
        expectRefused(ahead);
    }
}

TEST(Ahead, WorkThatNobodyWillTakeIsNotBegun) {
    const struct {
        const char* name;
        void (*letGo)(Maybe& ahead, Maybe& copy);
        int runs;
    } cases[] = {
        {"dropped", [](Maybe& ahead, Maybe&) { ahead.reset(); }, 0},
        {"cancelled",
         [](Maybe& ahead, Maybe&) {
             ahead->cancel();
             expectRefused(*ahead);
         },
         0},
        {"abandoned",
         [](Maybe& ahead, Maybe&) {
             EXPECT_EQ(ahead->abandon(), std::nullopt);
             expectRefused(*ahead);
         },
         0},
        {"dropped, with a copy kept",
         [](Maybe& ahead, Maybe& copy) {
             // The copy shares the work, so dropping the first leaves it wanted and it runs once.
             copy = *ahead;
             ahead.reset();
         },
         1},
    };
    for (const auto& [name, letGo, runs] : cases) {
        SCOPED_TRACE(name);
        std::atomic<int> ran = 0;
        Maybe ahead, copy;
        {
            const HeldBackground held;
            ahead.emplace([&] { return ++ran; });
            letGo(ahead, copy);
        }
        waitForTheBackground();
        if (copy) {
            EXPECT_EQ(copy->take(), 1);
        }
        EXPECT_EQ(ran, runs);
    }
}

TEST(Ahead, WhatTheWorkThrowsReachesTheTaker) {
    const struct {
        const char* name;
        bool inTheBackground;
        std::optional<int> (*give)(Ahead<int>& ahead);
    } cases[] = {
        {"taken first", false, [](Ahead<int>& ahead) { return std::optional(ahead.take()); }},
        {"taken after", true, [](Ahead<int>& ahead) { return std::optional(ahead.take()); }},
        {"abandoned after", true, [](Ahead<int>& ahead) { return ahead.abandon(); }},
    };
    for (const auto& [name, inTheBackground, give] : cases) {
        SCOPED_TRACE(name);
        std::optional<HeldBackground> held;
        if (!inTheBackground)
            held.emplace();
        Ahead<int> ahead([]() -> int { throw std::runtime_error("damaged"); });
        if (inTheBackground) {
            ASSERT_TRUE(eventually([&] { return ahead.isReady(); }));
        }
        // abandon() too passes the exception on when the work has already failed.
        EXPECT_EQ(thrownBy([&, give = give] { give(ahead); }), "damaged");
        expectRefused(ahead);
    }
}

// At namespace scope because atexit takes plain functions, which can capture nothing.
std::atomic<int> begun = 0, finished = 0;
std::atomic<bool> ending = false;

// Exit handlers run in reverse order of registration: `ending` is set, the threads are stopped and
// joined, then the first handler gives the verdict. Code 0 means that some job had begun and all
// begun ones finished, 3 that this failed, 1 or 2 that a waiting job was begun.
[[noreturn]] void endWithJobsWaiting() {
    // Registered before the threads are made, so it runs after they have been joined.
    std::atexit([] { std::_Exit(begun > 0 && finished == begun ? 0 : 3); });
    // The jobs in hand last until the end has asked every thread to stop and waits to join them, whatever
    // the machine's speed: then none of them can go on to what waits behind them unless it is let.
    const pid_t ender = gettid();
    for (int i = 0; i < backgroundThreadsAtMost; ++i)
        runInBackground([ender] {
            ++begun;
            eventually([ender] { return ending && vortanel::test::stateOf(ender) == 'S'; }, 60s);
            ++finished;
        });
    // Registered after the threads are made, so it runs before they are stopped.
    std::atexit([] { ending = true; });
    while (begun == 0)
        std::this_thread::yield();
    runInBackground([] { std::_Exit(1); });
    // Not deleted, as the work of a dropped Ahead is not begun anyway and would prove nothing.
    [[maybe_unused]] const auto* kept = new Ahead<int>([]() -> int { std::_Exit(2); });
    std::exit(0);
}

TEST(BackgroundDeathTest, TheEndFinishesTheJobsInHandAndBeginsNoOther) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // Threads do not outlive a fork.
    EXPECT_EXIT(endWithJobsWaiting(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine
