/*
 * Holds fixed names for padding leaderboards, one list for missions and one for the chase. The
 * spaces around the names are part of the strings, so comparing or measuring them has to allow for
 * that.
 */
#pragma once

#include <array>

/// The names of the players with whom the score service pads a short leaderboard: id k is entry
/// k - 1.
struct VirtualPlayers {
    static constexpr const char* playerString = "Player";  ///< a row that has no name

    // Id 1 is " Ada " at index 0 and id 100 is " Zoe " at index 99; id 0 has no entry. If a name
    // is removed without lowering the size, the last entry becomes a null pointer.
    static constexpr std::array<const char*, 100> MISSION_GLOBAL_VIRTUAL_NAMES = {
        " Ada ",   " Amir ",  " Anya ", " Arlo ",   " Asha ", " Bea ",   " Ben ",   " Bram ",  " Bruno ",
        " Cal ",   " Carla ", " Chen ", " Cleo ",   " Cora ", " Dara ",  " Dev ",   " Diego ", " Dina ",
        " Eli ",   " Elsa ",  " Emil ", " Enzo ",   " Esme ", " Eva ",   " Farah ", " Felix ", " Finn ",
        " Freya ", " Gabe ",  " Gia ",  " Greta ",  " Gus ",  " Hana ",  " Hugo ",  " Ida ",   " Ike ",
        " Imani ", " Ines ",  " Iris ", " Ivan ",   " Jade ", " Jin ",   " Joao ",  " Jonas ", " June ",
        " Kai ",   " Kemi ",  " Kira ", " Kofi ",   " Lars ", " Lea ",   " Leo ",   " Lina ",  " Luca ",
        " Mara ",  " Mateo ", " Mei ",  " Milo ",   " Mina ", " Nadia ", " Nia ",   " Nico ",  " Noor ",
        " Nora ",  " Olga ",  " Omar ", " Oscar ",  " Otto ", " Pablo ", " Paz ",   " Pia ",   " Priya ",
        " Quinn ", " Rafa ",  " Ravi ", " Remy ",   " Rita ", " Rosa ",  " Sami ",  " Sana ",  " Sven ",
        " Tara ",  " Teo ",   " Tess ", " Tomas ",  " Uma ",  " Uri ",   " Vera ",  " Vik ",   " Wanda ",
        " Wei ",   " Will ",  " Xena ", " Ximena ", " Yara ", " Yuki ",  " Yusuf ", " Zane ",  " Zara ",
        " Zoe "};

    // Ids 5, 10, 15 and 20 have no leading space, unlike the rest. Ids above 20 are valid for the
    // mission list alone.
    static constexpr std::array<const char*, 20> CHASE_GLOBAL_VIRTUAL_NAMES = {
        " Alba ", " Bo ",    " Cyrus ", " Dot ",  "Ezra ", " Flo ", " Gil ", " Hedy ", " Idris ", "Jo ",
        " Kit ",  " Lotte ", " Max ",   " Nell ", "Oona ", " Pip ", " Rex ", " Sol ",  " Tilly ", "Vito "};
};
