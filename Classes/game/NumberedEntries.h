/*
 * Turns operations that are told apart by a number in their name into calls that take an index.
 * Each public method does nothing but forward a fixed zero-based index, with the touch phase where
 * there is one, to a pure virtual method that the derived scene implements. The class holds no
 * state and checks nothing, so whether a purchase is affordable or a slot is free is for the
 * implementation to decide. A change to how a family behaves belongs in its virtual method, not in
 * the numbered entries.
 */
#pragma once

#include "Classes/common/CrowdEntries.h"
#include "Classes/common/Engine.h"

namespace vortanel {

/// The main scene's numbered operations. Each is an entry into the one function of its family.
class NumberedEntries : public CrowdEntries {
public:
    // Readies a slot for the new wave.
    void onMons01_2Set() { setUpMonster(0); }
    // The first number in the name is one more than the slot: 02 readies slot 1. The _2 is part of
    // the name and does not affect the index.
    void onMons02_2Set() { setUpMonster(1); }
    void onMons03_2Set() { setUpMonster(2); }
    void onMons04_2Set() { setUpMonster(3); }
    void onMons05_2Set() { setUpMonster(4); }
    void onMons06_2Set() { setUpMonster(5); }
    void onMons07_2Set() { setUpMonster(6); }
    void onMons08_2Set() { setUpMonster(7); }
    void onMons09_2Set() { setUpMonster(8); }
    void onMons10_2Set() { setUpMonster(9); }
    void onMons11_2Set() { setUpMonster(10); }
    // The highest slot passed is 11, so an implementation needs room for twelve monsters.
    void onMons12_2Set() { setUpMonster(11); }

    // Buys one level of a member.
    void onParty01LvUp() { buyPartyLevel(0); }
    // A party number less one is the index in Member: 08, for example, passes 7, which is Ninja.
    void onParty02LvUp() { buyPartyLevel(1); }
    void onParty03LvUp() { buyPartyLevel(2); }
    void onParty04LvUp() { buyPartyLevel(3); }
    void onParty05LvUp() { buyPartyLevel(4); }
    void onParty06LvUp() { buyPartyLevel(5); }
    void onParty07LvUp() { buyPartyLevel(6); }
    void onParty08LvUp() { buyPartyLevel(7); }
    void onParty09LvUp() { buyPartyLevel(8); }
    void onParty10LvUp() { buyPartyLevel(9); }
    void onParty11LvUp() { buyPartyLevel(10); }
    void onParty12LvUp() { buyPartyLevel(11); }
    void onParty13LvUp() { buyPartyLevel(12); }
    // Index 13 is Legend, the last below partySize. Swat, at 14, has no entry in any of the party
    // families.
    void onParty14LvUp() { buyPartyLevel(13); }

    // A tick of a member's held button.
    void onParty01LvUpStream(float) { repeatPartyLevelUp(0); }
    // The tick's float is dropped, so repeatPartyLevelUp learns that a tick came but not how much
    // time it covered.
    void onParty02LvUpStream(float) { repeatPartyLevelUp(1); }
    void onParty03LvUpStream(float) { repeatPartyLevelUp(2); }
    void onParty04LvUpStream(float) { repeatPartyLevelUp(3); }
    void onParty05LvUpStream(float) { repeatPartyLevelUp(4); }
    void onParty06LvUpStream(float) { repeatPartyLevelUp(5); }
    void onParty07LvUpStream(float) { repeatPartyLevelUp(6); }
    void onParty08LvUpStream(float) { repeatPartyLevelUp(7); }
    void onParty09LvUpStream(float) { repeatPartyLevelUp(8); }
    void onParty10LvUpStream(float) { repeatPartyLevelUp(9); }
    void onParty11LvUpStream(float) { repeatPartyLevelUp(10); }
    void onParty12LvUpStream(float) { repeatPartyLevelUp(11); }
    void onParty13LvUpStream(float) { repeatPartyLevelUp(12); }
    void onParty14LvUpStream(float) { repeatPartyLevelUp(13); }

    // A member's level-up button.
    void onParty01BtnPressed(TouchPhase phase) { pressPartyButton(0, phase); }
    // The phase is handed on untouched; pressPartyButton has to tell the start of a touch from its
    // end by itself.
    void onParty02BtnPressed(TouchPhase phase) { pressPartyButton(1, phase); }
    void onParty03BtnPressed(TouchPhase phase) { pressPartyButton(2, phase); }
    void onParty04BtnPressed(TouchPhase phase) { pressPartyButton(3, phase); }
    void onParty05BtnPressed(TouchPhase phase) { pressPartyButton(4, phase); }
    void onParty06BtnPressed(TouchPhase phase) { pressPartyButton(5, phase); }
    void onParty07BtnPressed(TouchPhase phase) { pressPartyButton(6, phase); }
    void onParty08BtnPressed(TouchPhase phase) { pressPartyButton(7, phase); }
    void onParty09BtnPressed(TouchPhase phase) { pressPartyButton(8, phase); }
    void onParty10BtnPressed(TouchPhase phase) { pressPartyButton(9, phase); }
    void onParty11BtnPressed(TouchPhase phase) { pressPartyButton(10, phase); }
    void onParty12BtnPressed(TouchPhase phase) { pressPartyButton(11, phase); }
    void onParty13BtnPressed(TouchPhase phase) { pressPartyButton(12, phase); }
    void onParty14BtnPressed(TouchPhase phase) { pressPartyButton(13, phase); }

    // A member's ten-levels button.
    void onParty01_10BtnPressed(TouchPhase phase) { pressPartyTenButton(0, phase); }
    // Here the 10 after the underscore stands for the levels, not the member:
    // onParty02_10BtnPressed passes member 1, and onParty10_10BtnPressed passes member 9.
    void onParty02_10BtnPressed(TouchPhase phase) { pressPartyTenButton(1, phase); }
    void onParty03_10BtnPressed(TouchPhase phase) { pressPartyTenButton(2, phase); }
    void onParty04_10BtnPressed(TouchPhase phase) { pressPartyTenButton(3, phase); }
    void onParty05_10BtnPressed(TouchPhase phase) { pressPartyTenButton(4, phase); }
    void onParty06_10BtnPressed(TouchPhase phase) { pressPartyTenButton(5, phase); }
    void onParty07_10BtnPressed(TouchPhase phase) { pressPartyTenButton(6, phase); }
    void onParty08_10BtnPressed(TouchPhase phase) { pressPartyTenButton(7, phase); }
    void onParty09_10BtnPressed(TouchPhase phase) { pressPartyTenButton(8, phase); }
    void onParty10_10BtnPressed(TouchPhase phase) { pressPartyTenButton(9, phase); }
    void onParty11_10BtnPressed(TouchPhase phase) { pressPartyTenButton(10, phase); }
    void onParty12_10BtnPressed(TouchPhase phase) { pressPartyTenButton(11, phase); }
    void onParty13_10BtnPressed(TouchPhase phase) { pressPartyTenButton(12, phase); }
    void onParty14_10BtnPressed(TouchPhase phase) { pressPartyTenButton(13, phase); }

    // Buys one level of a boost item.
    void onBoost01LvUp() { buyBoostLevel(0); }
    // Boost items have a numbering of their own, also shifted by one: 02 buys item 1. It has
    // nothing to do with Member.
    void onBoost02LvUp() { buyBoostLevel(1); }
    void onBoost03LvUp() { buyBoostLevel(2); }
    void onBoost04LvUp() { buyBoostLevel(3); }
    void onBoost05LvUp() { buyBoostLevel(4); }
    void onBoost06LvUp() { buyBoostLevel(5); }
    void onBoost07LvUp() { buyBoostLevel(6); }
    void onBoost08LvUp() { buyBoostLevel(7); }
    void onBoost09LvUp() { buyBoostLevel(8); }
    void onBoost10LvUp() { buyBoostLevel(9); }
    void onBoost11LvUp() { buyBoostLevel(10); }
    void onBoost12LvUp() { buyBoostLevel(11); }
    // Item 12 is the last that can be bought through an entry; a further boost needs another line
    // here.
    void onBoost13LvUp() { buyBoostLevel(12); }

protected:
    // Being protected, it keeps outside code from deleting the scene through a pointer to this
    // type.
    ~NumberedEntries() = default;

    // Receives slots 0 to 11 from the entries above.
    virtual void setUpMonster(int slot) = 0;
    // Receives 0 to 13. It returns nothing, so an entry cannot tell its caller whether a level was
    // bought.
    virtual void buyPartyLevel(int member) = 0;
    // Called with the same member on each tick, so it has to cope with a level that can no longer
    // be bought.
    virtual void repeatPartyLevelUp(int member) = 0;
    virtual void pressPartyButton(int member, TouchPhase phase) = 0;
    // Separate from pressPartyButton because the index and phase alone would not say which of a
    // member's two buttons was touched.
    virtual void pressPartyTenButton(int member, TouchPhase phase) = 0;
    virtual void buyBoostLevel(int item) = 0;
};

} // namespace vortanel
