#include "tests/game/battle/Fighting.h"

namespace vortanel {
namespace {

struct Attack {
    Member member;
    /// From the member's turn to its first blow at a boss.
    double delay;
    int blowsOnBoss;
    /// Of the member's damage, in all.
    double onBoss, onWave;
    /// How many monsters of a full wave are hurt; 0 when they are picked at random.
    int hurt;
};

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
    static constexpr double damage = 100;

    /// Stops just after the member's first turn has begun; there is no second.
    GameScene& takeOneTurn(int stage, int wave) {
        GameScene& scene = game.startAt(stage, wave);
        game.set(keys::partyLevel[attack.member], 1);
        scene.partyDamage[attack.member] = damage;
        scene.onPartyAtkStart();
        game.wait(members[attack.member].interval + 0.01);
        scene.onPartyAtkStop();
        return scene;
    }

    void TearDown() override {
        const AnimationPlayer& player = *game.main().partyPlayers[attack.member];
        const MemberInfo& member = members[attack.member];
        EXPECT_NEAR(player.position().x, member.home.x, 0.1);
        EXPECT_NEAR(player.position().y, member.home.y, 0.1);
        EXPECT_EQ(player.animation(), member.stance);
        EXPECT_EQ(game.missing(), std::set<std::string>{});
    }

    const Attack& attack = GetParam();
    Fighting game;
};

TEST_P(PartyAttack, DealsItsShareToAWaveAndLeavesNothingBehind) {
    GameScene& scene = takeOneTurn(5, 1);
    game.wait(11);
    double lost = 0;
    int hurt = 0;
    for (int slot = 0; slot < crowdSize; ++slot) {
        lost += game.lostBy(slot);
        hurt += game.lostBy(slot) > 0;
        EXPECT_EQ(scene.monsterNodes[slot]->children().size(), 3) << "the figure and its bar";
    }
    EXPECT_NEAR(lost, attack.onWave * damage, 1e-6);
    if (attack.hurt > 0) {
        EXPECT_EQ(hurt, attack.hurt);
        EXPECT_GT(game.lostBy(0), 0);
    }
    for (const NodeInfo& node : listNodes(*scene.StageBg))
        EXPECT_EQ(node.name.find("effe"), std::string::npos) << node.name;
}

TEST_P(PartyAttack, DealsItsShareToABoss) {
    GameScene& scene = takeOneTurn(2, 10);
    const double turn = game.time();
    int blows = 0;
    for (double hp = scene.bossHp; game.waitUntil([&] { return scene.bossHp < hp; }, 11); hp = scene.bossHp)
        if (++blows == 1) {
            EXPECT_NEAR(game.time() - turn, attack.delay, Fighting::frames);
        }
    EXPECT_EQ(blows, attack.blowsOnBoss);
    EXPECT_NEAR(scene.bossHpMax - scene.bossHp, attack.onBoss * damage, 1e-6);
}

TEST_P(PartyAttack, GoesHomeWhenTheWaveFallsUnderIt) {
    GameScene& scene = takeOneTurn(5, 1);
    for (auto& monster : scene.monsterHp)
        monster.hp = 0;
    scene.onDamageHerasu();
    game.wait(11);
    EXPECT_EQ(game.savedWave(), std::pair(5, 2));
    EXPECT_EQ(game.get(keys::killMonster), 12);
}

INSTANTIATE_TEST_SUITE_P(Members, PartyAttack, testing::ValuesIn(attacks), [](const auto& test) {
    std::string name = members[test.param.member].name.en;
    std::erase(name, ' ');
    return name;
});

TEST(Party, RandomBlowsPassOverTheDeadButABoltKeepsItsAim) {
    Fighting game;
    GameScene& scene = game.startAt(5, 1);
    scene.partyDamage.fill(100);
    game.strike(scene.monsterHp[0].hp);
    game.queueRolls({12, 0, 6});
    scene.onParty05AtkChoice();
    EXPECT_NEAR(game.lostBy(6), 50, 1e-9);

    game.queueRolls({1});
    scene.onParty09_2posAtk();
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
    EXPECT_NEAR(game.lostBy(0), 100, 1e-9);
    EXPECT_EQ(scene.Party15Player->animation(), "swat/atk");

    game.startFever();
    game.wait(2);
    game.takeEvents();
    game.wait(2.6);
    EXPECT_EQ(game.played("se_gun01.mp3"), 20);
    EXPECT_EQ(scene.gold, 0) << "only the hero's hits pay";

    scene.tapDamage = scene.monsterHp[0].hpMax;
    game.secondsUntil([&] { return !scene.isGateOpen(); });
    game.takeEvents();
    game.wait(1);
    EXPECT_EQ(game.played("se_gun01.mp3"), 0);
    EXPECT_EQ(scene.Party15Player->animation(), "swat/stance");
}

TEST(Party, FeverStartsEveryTurnAnewAtItsOwnPace) {
    Fighting game;
    game.set(keys::partyLevel[Summoner], 1);
    GameScene& scene = game.startAt(70, 3);
    game.wait(5);
    game.startFever();
    const double slowMotion = 0.5 - 0.075;
    EXPECT_NEAR(game.secondsUntil([&] { return !scene.summonerEffectLayer->children().empty(); }),
                9.7695 + slowMotion, 0.1);
}

} // namespace
} // namespace vortanel
