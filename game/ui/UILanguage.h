#pragma once
// Switching the language while the game runs: every label of the scene that shows a text-table
// key is read again, and TEXT_LANGUSGECHANGE tells the forms whose texts the code makes.
#include "game/tables/GameText.h"

namespace game {

// Chooses the language, relabels the scene and tells the forms.
void ApplyLanguage(Language language);
// Makes template labels with a "key" read the text table (done by RegisterUIFramework).
void UseTextTableForLabels();

}  // namespace game
