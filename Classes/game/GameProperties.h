/*
 * Holds the main scene's state flags and its named sprites, labels, buttons and animation players.
 * Nodes that come in families are stored in arrays, and the table properties give single elements
 * a name, so the same node can be reached by name or by index in a loop. The numberings must agree
 * for this: numbered names start at 01, the arrays at 0, and the hero panel's rows follow
 * `HeroPanelRow`. The starting states at the end describe a scene where no skill runs, the menu is
 * closed and monsters cannot be hit.
 */
#pragma once

#include "Classes/common/Property.h"
#include "Classes/game/Members.h"
#include "Classes/game/economy/PanelRow.h"

namespace vortanel {

/// The main scene's states and its named nodes. Those that come in families live in tables.
class GameProperties {
public:
    /// The selected tab of the bottom menu.
    enum class SceneState { None, Hero, Party, Boost, Shop };
    /// The battle gate: nothing can be hit while it is `Blocked`.
    enum class MonsterState { Active, Blocked };
    // GameState::isFever() is true just for `Running`, so a fever that is charged but not started
    // counts as no fever.
    enum class FeverState { Charging, Ready, Running };
    /// The lightning's.
    enum class SkillState { Charging, Ready, Running };
    // A separate type from the other two skill states, though the values match, so the compiler
    // rejects a mix-up of the skills.
    enum class SwatState { Charging, Ready, Running };
    enum class MenuState { Open, Closed };

    // A plain enum, so that its values convert to indexes of `heroRows`: HeroRow is 0 and
    // PrestigeRow is 4. A new row needs a larger array as well.
    enum HeroPanelRow { HeroRow, LightRow, FeverRow, SwatRow, PrestigeRow };

    struct Tab {
        Ref<Sprite> image;
        Ref<Label> label;
    };

    GameProperties() = default;
    // With copying deleted here, classes that derive from this one, such as GameState, cannot be
    // copied either. GameState also keeps a reference into `heroRows`, which in a copy would have
    // to point at the copy's own array.
    GameProperties(const GameProperties&) = delete;
    GameProperties& operator=(const GameProperties&) = delete;

    // The named players reach up to index 14, so `members` must have at least fifteen entries,
    // while the named party rows stop at index 13.
    std::array<Ref<AnimationPlayer>, members.size()> partyPlayers;
    std::array<Ref<AnimationPlayer>, 2> ninjaClones;
    // In the order Hero, Party, Boost, Shop. `SceneState` has None in front, so a tab's index is
    // its state's value less one: Shop is 4 and its tab is `tabs[3]`.
    std::array<Tab, 4> tabs;
    std::array<PanelRow, 5> heroRows;
    std::array<PanelRow, partySize> partyRowNodes;

    VORTANEL_PROPERTY(Ref<AnimationPlayer>, BravePlayer);
    // The index is one less than the number in the name; Party15Player is the last, at 14.
    VORTANEL_TABLE_PROPERTY(Party01Player, partyPlayers[0]);
    VORTANEL_TABLE_PROPERTY(Party02Player, partyPlayers[1]);
    VORTANEL_TABLE_PROPERTY(Party03Player, partyPlayers[2]);
    VORTANEL_TABLE_PROPERTY(Party04Player, partyPlayers[3]);
    VORTANEL_TABLE_PROPERTY(Party05Player, partyPlayers[4]);
    VORTANEL_TABLE_PROPERTY(Party06Player, partyPlayers[5]);
    VORTANEL_TABLE_PROPERTY(Party07Player, partyPlayers[6]);
    VORTANEL_TABLE_PROPERTY(Party08Player, partyPlayers[7]);
    VORTANEL_TABLE_PROPERTY(Party09Player, partyPlayers[8]);
    VORTANEL_TABLE_PROPERTY(Party10Player, partyPlayers[9]);
    VORTANEL_TABLE_PROPERTY(Party11Player, partyPlayers[10]);
    VORTANEL_TABLE_PROPERTY(Party12Player, partyPlayers[11]);
    VORTANEL_TABLE_PROPERTY(Party13Player, partyPlayers[12]);
    VORTANEL_TABLE_PROPERTY(Party14Player, partyPlayers[13]);
    VORTANEL_TABLE_PROPERTY(Party15Player, partyPlayers[14]);
    // The clones' names skip 02, but their indexes are 0 and 1 without a gap.
    VORTANEL_TABLE_PROPERTY(Party08_01Player, ninjaClones[0]);
    VORTANEL_TABLE_PROPERTY(Party08_03Player, ninjaClones[1]);

    VORTANEL_PROPERTY(Ref<Sprite>, StageBg);
    VORTANEL_PROPERTY(Ref<Menu>, StageTapShieldMenu);
    VORTANEL_PROPERTY(Ref<Label>, WaveLabel);
    VORTANEL_PROPERTY(Ref<Menu>, EscapeBtnMenu);
    VORTANEL_PROPERTY(Ref<Sprite>, TabBase);
    // The image and the label of one tab share an index, so a loop over `tabs` reaches both halves
    // of the same button.
    VORTANEL_TABLE_PROPERTY(HeroBtnImg, tabs[0].image);
    VORTANEL_TABLE_PROPERTY(PartyBtnImg, tabs[1].image);
    VORTANEL_TABLE_PROPERTY(BoostBtnImg, tabs[2].image);
    VORTANEL_TABLE_PROPERTY(ShopBtnImg, tabs[3].image);
    VORTANEL_TABLE_PROPERTY(HeroBtnLabel, tabs[0].label);
    VORTANEL_TABLE_PROPERTY(PartyBtnLabel, tabs[1].label);
    VORTANEL_TABLE_PROPERTY(BoostBtnLabel, tabs[2].label);
    VORTANEL_TABLE_PROPERTY(ShopBtnLabel, tabs[3].label);
    VORTANEL_PROPERTY(Ref<Label>, CloseBtnLabel);

    VORTANEL_PROPERTY(Ref<Layer>, HeroLayer);
    VORTANEL_TABLE_PROPERTY(HeroImg, heroRows[HeroRow].icon);
    VORTANEL_TABLE_PROPERTY(HeroLvLabel, heroRows[HeroRow].level);
    VORTANEL_TABLE_PROPERTY(HeroDMGLabel, heroRows[HeroRow].effect);
    VORTANEL_TABLE_PROPERTY(HeroPriceLabel, heroRows[HeroRow].price);
    VORTANEL_TABLE_PROPERTY(HeroDMGNxLabel, heroRows[HeroRow].gain);
    VORTANEL_TABLE_PROPERTY(HeroBtn, heroRows[HeroRow].button);
    VORTANEL_TABLE_PROPERTY(HeroTitleLabel, heroRows[HeroRow].title);
    // The hero's is the one row of this panel whose ten-button has a name here.
    VORTANEL_TABLE_PROPERTY(Hero10Btn, heroRows[HeroRow].tenButton);
    VORTANEL_TABLE_PROPERTY(LightImg, heroRows[LightRow].icon);
    VORTANEL_TABLE_PROPERTY(LightLvLabel, heroRows[LightRow].level);
    VORTANEL_TABLE_PROPERTY(LightDMGLabel, heroRows[LightRow].effect);
    VORTANEL_TABLE_PROPERTY(LightPriceLabel, heroRows[LightRow].price);
    VORTANEL_TABLE_PROPERTY(LightDMGNxLabel, heroRows[LightRow].gain);
    VORTANEL_TABLE_PROPERTY(LightBtn, heroRows[LightRow].button);
    VORTANEL_TABLE_PROPERTY(FeverImg, heroRows[FeverRow].icon);
    VORTANEL_TABLE_PROPERTY(FeverLvLabel, heroRows[FeverRow].level);
    VORTANEL_TABLE_PROPERTY(FeverDMGLabel, heroRows[FeverRow].effect);
    VORTANEL_TABLE_PROPERTY(FeverPriceLabel, heroRows[FeverRow].price);
    VORTANEL_TABLE_PROPERTY(FeverDMGNxLabel, heroRows[FeverRow].gain);
    VORTANEL_TABLE_PROPERTY(FeverBtn, heroRows[FeverRow].button);
    VORTANEL_TABLE_PROPERTY(SwatImg, heroRows[SwatRow].icon);
    VORTANEL_TABLE_PROPERTY(SwatLvLabel, heroRows[SwatRow].level);
    VORTANEL_TABLE_PROPERTY(SwatDMGLabel, heroRows[SwatRow].effect);
    VORTANEL_TABLE_PROPERTY(SwatPriceLabel, heroRows[SwatRow].price);
    VORTANEL_TABLE_PROPERTY(SwatDMGNxLabel, heroRows[SwatRow].gain);
    VORTANEL_TABLE_PROPERTY(SwatBtn, heroRows[SwatRow].button);
    // This row's button has no name here; GameState refers to it as `prestigeBtn`.
    VORTANEL_TABLE_PROPERTY(PreLvLabel, heroRows[PrestigeRow].level);
    VORTANEL_TABLE_PROPERTY(PreDMGLabel, heroRows[PrestigeRow].effect);
    VORTANEL_TABLE_PROPERTY(PreDMGNxLabel, heroRows[PrestigeRow].gain);

    VORTANEL_PROPERTY(Ref<Layer>, PartyLayer);
    VORTANEL_TABLE_PROPERTY(Party01Btn, partyRowNodes[0].button);
    VORTANEL_TABLE_PROPERTY(Party02Btn, partyRowNodes[1].button);
    VORTANEL_TABLE_PROPERTY(Party03Btn, partyRowNodes[2].button);
    VORTANEL_TABLE_PROPERTY(Party04Btn, partyRowNodes[3].button);
    VORTANEL_TABLE_PROPERTY(Party05Btn, partyRowNodes[4].button);
    VORTANEL_TABLE_PROPERTY(Party06Btn, partyRowNodes[5].button);
    VORTANEL_TABLE_PROPERTY(Party07Btn, partyRowNodes[6].button);
    VORTANEL_TABLE_PROPERTY(Party08Btn, partyRowNodes[7].button);
    VORTANEL_TABLE_PROPERTY(Party09Btn, partyRowNodes[8].button);
    VORTANEL_TABLE_PROPERTY(Party10Btn, partyRowNodes[9].button);
    VORTANEL_TABLE_PROPERTY(Party11Btn, partyRowNodes[10].button);
    VORTANEL_TABLE_PROPERTY(Party12Btn, partyRowNodes[11].button);
    VORTANEL_TABLE_PROPERTY(Party13Btn, partyRowNodes[12].button);
    VORTANEL_TABLE_PROPERTY(Party14Btn, partyRowNodes[13].button);
    // The two buttons of a member sit in the same row: Party03Btn and Party03_10Btn are both in
    // `partyRowNodes[2]`.
    VORTANEL_TABLE_PROPERTY(Party01_10Btn, partyRowNodes[0].tenButton);
    VORTANEL_TABLE_PROPERTY(Party02_10Btn, partyRowNodes[1].tenButton);
    VORTANEL_TABLE_PROPERTY(Party03_10Btn, partyRowNodes[2].tenButton);
    VORTANEL_TABLE_PROPERTY(Party04_10Btn, partyRowNodes[3].tenButton);
    VORTANEL_TABLE_PROPERTY(Party05_10Btn, partyRowNodes[4].tenButton);
    VORTANEL_TABLE_PROPERTY(Party06_10Btn, partyRowNodes[5].tenButton);
    VORTANEL_TABLE_PROPERTY(Party07_10Btn, partyRowNodes[6].tenButton);
    VORTANEL_TABLE_PROPERTY(Party08_10Btn, partyRowNodes[7].tenButton);
    VORTANEL_TABLE_PROPERTY(Party09_10Btn, partyRowNodes[8].tenButton);
    VORTANEL_TABLE_PROPERTY(Party10_10Btn, partyRowNodes[9].tenButton);
    VORTANEL_TABLE_PROPERTY(Party11_10Btn, partyRowNodes[10].tenButton);
    VORTANEL_TABLE_PROPERTY(Party12_10Btn, partyRowNodes[11].tenButton);
    VORTANEL_TABLE_PROPERTY(Party13_10Btn, partyRowNodes[12].tenButton);
    VORTANEL_TABLE_PROPERTY(Party14_10Btn, partyRowNodes[13].tenButton);

    VORTANEL_PROPERTY(SceneState, SState, SceneState::None);
    // Starts blocked, so isGateOpen() is false until this is set to Active.
    VORTANEL_PROPERTY(MonsterState, MState, MonsterState::Blocked);
    VORTANEL_PROPERTY(FeverState, FState, FeverState::Charging);
    VORTANEL_PROPERTY(SkillState, SKtate, SkillState::Charging);
    VORTANEL_PROPERTY(SwatState, Swatstate, SwatState::Charging);
    VORTANEL_PROPERTY(MenuState, MEState, MenuState::Closed);
};

} // namespace vortanel
