/*
 * Takes the party members one at a time through a single turn and checks when their blows land,
 * how much they deal and that they come home. The attacks table drives PartyAttack, against a full
 * wave, a boss and a wave that falls in mid-turn; the interruptions table drives BlockedTurn,
 * where the gate closes for part of the turn. In both, the party is stopped just after the first
 * turn has begun, so that no second turn blurs the sums. The single tests at the end cover the
 * beat, the aiming, the soldier and the fever.
 */
#include "tests/game/battle/Fighting.h"

namespace vortanel {
namespace {

struct Attack {
    Member member;
    /// From the member's turn to its first blow at a boss.
    double delay;
    // Counted as separate drops of the boss's hit points, so blows landing within one frame would
    // count as one.
    int blowsOnBoss;
    /// Of the member's damage, in all.
    double onBoss, onWave;
    /// How many monsters of a full wave are hurt; 0 when they are picked at random.
    int hurt;

    // GoogleTest finds this by its name and prints the member instead of the raw bytes of the
    // struct when a test fails.
    friend void PrintTo(const Attack& attack, std::ostream* out) { *out << members[attack.member].name.en; }
};

// The animation is checked too: a member may stand in the right place and still be stuck in an
// attack.
void expectAtHome(const GameScene& scene, Member member) {
    const AnimationPlayer& player = *scene.partyPlayers[member];
    EXPECT_NEAR(player.position().x, members[member].home.x, 0.1);
    EXPECT_NEAR(player.position().y, members[member].home.y, 0.1);
    EXPECT_EQ(player.animation(), members[member].stance);
}

// Shares are multiples of the member's damage. The Summoner's 12 is the full damage to each of
// twelve monsters, against 2 on a boss. Legend's 0.8 + 12 / 14 is about 1.657, or 165.7 hit points
// at a damage of 100.
constexpr Attack attacks[] = {{Warrior, 0.28, 1, 1, 1, 1},
                              {BlackMage, 0.55, 1, 1, 1, 1},
                              {WhiteMage, 0.16, 1, 1, 1, 1},
                              {BattleMaster, 1.07, 1, 1, 1, 1},
                              {Dwarf, 0.82, 2, 1, 1, 0},
                              {DarkKnight, 1.5, 1, 1, 1, 1},
                              {DragonKnight, 1.81, 1, 1, 1, 1},
                              {Ninja, 1.75, 3, 1, 1, 0},
                              {TimeMage, 2.85, 4, 1, 1, 0},
                              {FairyKing, 1.5, 4, 1, 1, 0},
                              {UltimateKnight, 2.65, 5, 1, 1, 0},
                              {Summoner, 4.7, 1, 2, 12, 12},
                              {SorceryScientist, 4.1, 15, 2, 12, 12},
                              {Legend, 0.05, 5, 1, 0.8 + 12.0 / 14, 12}};

/// One member, hired as the gate opens.
class PartyAttack : public testing::TestWithParam<Attack> {
protected:
    // Small beside the roughly 2965 hit points of a monster in stage 5, wave 1, so nobody dies of
    // a turn and no blow is cut short by a death.
    static constexpr double damage = 100;

    /// Stops just after the member's first turn has begun; there is no second.
    GameScene& takeOneTurn(int stage, int wave) {
        GameScene& scene = game.startAt(stage, wave);
        game.set(keys::partyLevel[attack.member], 1);
        scene.partyDamage[attack.member] = damage;
        scene.onPartyAtkStart();
        // The first turn comes one full interval after the start. Stopping 0.01 s into it lets
        // that turn play out but keeps the next from coming.
        game.wait(members[attack.member].interval + 0.01);
        scene.onPartyAtkStop();
        return scene;
    }

    // Runs after each test of this fixture, so coming home is required after a wave, after a boss
    // and after a wave that fell early.
    void TearDown() override {
        expectAtHome(game.main(), attack.member);
        EXPECT_EQ(game.missing(), std::set<std::string>{});
    }

    const Attack& attack = GetParam();
    Fighting game;
};

TEST_P(PartyAttack, DealsItsShareToAWaveAndLeavesNothingBehind) {
    GameScene& scene = takeOneTurn(5, 1);
    // Outlasts the longest turn in the table, including the way home and the fading of effects.
    game.wait(11);
    double lost = 0;
    int hurt = 0;
    for (int slot = 0; slot < crowdSize; ++slot) {
        lost += game.lostBy(slot);
        hurt += game.lostBy(slot) > 0;
        EXPECT_EQ(scene.monsterNodes[slot]->children().size(), 3) << "the figure and its bar";
    }
    EXPECT_NEAR(lost, attack.onWave * damage, 1e-6);
    // With random targets two blows may meet on one monster, so only the sum is certain. The
    // others must include slot 0 among those they hurt.
    if (attack.hurt > 0) {
        EXPECT_EQ(hurt, attack.hurt);
        EXPECT_GT(game.lostBy(0), 0);
    }
    // An effect that was not removed after the turn would still be found here by its name.
    for (const NodeInfo& node : listNodes(*scene.StageBg))
        EXPECT_EQ(node.name.find("effe"), std::string::npos) << node.name;
}

TEST_P(PartyAttack, DealsItsShareToABoss) {
    GameScene& scene = takeOneTurn(2, 10);
    // Taken 0.01 s after the turn began, which the tolerance of Fighting::frames covers.
    const double turn = game.time();
    int blows = 0;
    // Each round waits for hit points below the last value seen. The loop ends when 11 s pass
    // without another blow.
    for (double hp = scene.bossHp; game.waitUntil([&] { return scene.bossHp < hp; }, 11); hp = scene.bossHp)
        if (++blows == 1) {
            EXPECT_NEAR(game.time() - turn, attack.delay, Fighting::frames);
        }
    EXPECT_EQ(blows, attack.blowsOnBoss);
    EXPECT_NEAR(scene.bossHpMax - scene.bossHp, attack.onBoss * damage, 1e-6);
}

TEST_P(PartyAttack, GoesHomeWhenTheWaveFallsUnderIt) {
    GameScene& scene = takeOneTurn(5, 1);
    // Empties the wave behind the member's back; the call below then makes the scene notice it.
    for (auto& monster : scene.monsterHp)
        monster.hp = 0;
    scene.onDamageHerasu();
    game.wait(11);
    EXPECT_EQ(game.savedWave(), std::pair(5, 2));
    // Exactly one kill for each monster: blows of the turn that come later must not count the dead
    // again.
    EXPECT_EQ(game.get(keys::killMonster), 12);
}

// GoogleTest allows only letters, digits and underscores in a parameter's name, so the spaces have
// to go.
INSTANTIATE_TEST_SUITE_P(Members, PartyAttack, testing::ValuesIn(attacks), [](const auto& test) {
    std::string name = members[test.param.member].name.en;
    std::erase(name, ' ');
    return name;
});

/// The gate closes for a while during one turn, counted from the moment the turn begins.
struct Interruption {
    Member member;
    // Seconds from the start of the turn; a negative value closes the gate before the turn begins.
    double closed, reopened;
    /// Of the member's damage, what a wave of twelve still takes.
    double onWave;

    friend void PrintTo(const Interruption& cut, std::ostream* out) {
        *out << members[cut.member].name.en << " blocked " << cut.closed << " to " << cut.reopened;
    }
};

// The times are picked around the moments at which the members look at the gate. The Dwarf's first
// blow lands at 0.82 s, so closing at 0.86 s costs only the second and leaves 0.5. For Legend,
// closing around 0.9 s leaves 0.8, so it is the 12 / 14 spread over the wave that is lost.
constexpr Interruption interruptions[] = {{Warrior, -0.1, 0.1, 0},
                                          {Warrior, 0.2, 0.3, 1},
                                          {BlackMage, 0.5, 0.6, 0},
                                          {WhiteMage, 0.1, 0.2, 0},
                                          {BattleMaster, 0.95, 1.05, 0},
                                          {Dwarf, 0.7, 0.87, 0},
                                          {Dwarf, 0.86, 1, 0.5},
                                          {DarkKnight, 1.45, 1.55, 0},
                                          {DragonKnight, 1.45, 1.55, 1},
                                          {Ninja, 1.7, 2, 1.0 / 3},
                                          {TimeMage, 2.1, 2.5, 0.5},
                                          {TimeMage, 2.8, 2.9, 0.75},
                                          {FairyKing, 1.6, 1.7, 0.75},
                                          {UltimateKnight, 2.7, 2.9, 0.8},
                                          {Summoner, -0.1, 4.6, 12},
                                          {SorceryScientist, -0.1, 4.55, 12 * 10.0 / 15},
                                          {Legend, -0.1, 0.1, 0.6 + 12.0 / 14},
                                          {Legend, 0.85, 0.95, 0.8}};

class BlockedTurn : public testing::TestWithParam<Interruption> {};

TEST_P(BlockedTurn, DealsWhatGetsPastTheGateAndGoesHome) {
    const Interruption& cut = GetParam();
    Fighting game;
    GameScene& scene = game.startAt(5, 1);
    game.set(keys::partyLevel[cut.member], 1);
    scene.partyDamage[cut.member] = 100;
    scene.onPartyAtkStart();
    // Lies in the future here: the turn begins one interval after the start.
    const double turn = game.time() + members[cut.member].interval;
    // Turns a moment within the turn into a wait from now, so the calls have to come in order of
    // time.
    const auto waitFor = [&](double seconds) { game.wait(turn + seconds - game.time()); };
    const auto block = [&] {
        waitFor(cut.closed);
        scene.MState = GameScene::MonsterState::Blocked;
    };

    // A gate that closes before the turn must do so before the wait to 0.01 s, and a later one
    // after it, since time cannot be turned back.
    if (cut.closed < 0)
        block();
    waitFor(0.01);
    scene.onPartyAtkStop(); // One turn only.
    if (cut.closed > 0)
        block();
    waitFor(cut.reopened);
    scene.MState = GameScene::MonsterState::Active;
    game.wait(11);

    double lost = 0;
    for (int slot = 0; slot < crowdSize; ++slot)
        lost += game.lostBy(slot);
    EXPECT_NEAR(lost, cut.onWave * 100, 1e-6);
    expectAtHome(scene, cut.member);
}

INSTANTIATE_TEST_SUITE_P(Members, BlockedTurn, testing::ValuesIn(interruptions));

TEST(Party, StartingAgainKeepsTheBeatAndStoppingLeavesEveryoneInView) {
    Fighting game;
    GameScene& scene = game.startAt(5, 1);
    game.set(keys::partyLevel[Warrior], 1);
    scene.onPartyAtkStart();
    game.wait(1.5);
    scene.onPartyAtkStart();
    // Forgets the sounds so far, so that the count below begins with the blow that is awaited.
    game.takeEvents();
    // 2.032 s is the Warrior's interval and 0.28 s his delay. If the second start had begun the
    // interval anew, this would take 2.312 s instead of 0.812 s.
    EXPECT_NEAR(game.secondsUntil([&] { return game.played("se_party01.mp3") > 0; }), 2.032 - 1.5 + 0.28,
                Fighting::frames);

    scene.onPartyAtkStop();
    // Long enough for two more turns, had the party not stopped.
    game.wait(5);
    EXPECT_EQ(game.played("se_party01.mp3"), 1);
    EXPECT_EQ(scene.Party01Player->opacity(), 255);
    expectAtHome(scene, Warrior);
}

TEST(Party, RandomBlowsPassOverTheDeadButABoltKeepsItsAim) {
    Fighting game;
    GameScene& scene = game.startAt(5, 1);
    scene.partyDamage.fill(100);
    game.strike(scene.monsterHp[0].hp);
    // Slot 0 is dead by now. The rolls 12 and 0 are passed over, and the blow, half of the damage
    // of 100, takes slot 6.
    game.queueRolls({12, 0, 6});
    scene.onParty05AtkChoice();
    EXPECT_NEAR(game.lostBy(6), 50, 1e-9);

    game.queueRolls({1});
    scene.onParty09_2posAtk();
    // Kills the chosen monster while the bolt is under way. The bolt then takes its 25 from 0 hit
    // points, leaving -25, and the kill is not counted twice.
    game.strike(scene.monsterHp[1].hp);
    game.wait(1);
    EXPECT_EQ(scene.monsterHp[1].hp, -25);
    EXPECT_EQ(game.get(keys::killMonster), 2);
}

TEST(Party, TheSoldierShootsTapDamageFiveTimesASecondAndFasterInFever) {
    Fighting game;
    GameScene& scene = game.startAt(5, 1, Playing::Soldier::Shooting);
    scene.tapDamage = 10;
    scene.crtChancePercent = 100;
    game.wait(2);
    // Ten shots of 10 in two seconds. The chance of 100 percent changes nothing, as the soldier's
    // shots are not critical.
    EXPECT_NEAR(game.lostBy(0), 100, 1e-9);
    EXPECT_EQ(scene.Party15Player->animation(), "swat/atk");

    game.startFever();
    // Lets the start of the fever pass before the shots are counted.
    game.wait(2);
    game.takeEvents();
    // At 0.13 s a shot, 2.6 s hold 20 of them.
    game.wait(2.6);
    EXPECT_EQ(game.played("se_gun01.mp3"), 20);
    EXPECT_EQ(scene.gold, 0) << "only the hero's hits pay";

    scene.tapDamage = scene.monsterHp[0].hpMax;
    game.secondsUntil([&] { return !scene.isGateOpen(); });
    game.takeEvents();
    // Stays within the 1.85 s before the next gate opens, where the soldier must hold his fire.
    game.wait(1);
    EXPECT_EQ(game.played("se_gun01.mp3"), 0);
    EXPECT_EQ(scene.Party15Player->animation(), "swat/stance");
}

TEST(Party, FeverStartsEveryTurnAnewAtItsOwnPace) {
    Fighting game;
    game.set(keys::partyLevel[Summoner], 1);
    GameScene& scene = game.startAt(70, 3);
    // Part of a turn of 15.03 s goes by, and the fever throws it away.
    game.wait(5);
    game.startFever();
    // At the start of a fever 0.075 s of play are stretched to 0.5 s, which delays the turn by
    // 0.425 s to about 10.19 s.
    const double slowMotion = 0.5 - 0.075;
    EXPECT_NEAR(game.secondsUntil([&] { return !scene.summonerEffectLayer->children().empty(); }),
                9.7695 + slowMotion, 0.1);
}

} // namespace
} // namespace vortanel
