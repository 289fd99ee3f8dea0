#pragma once

namespace furrow {

class GameManager;
struct SaveData;

// Copies a saved record into the hub and its mirrors, before the containers and plots
// rebuild from the mirrors. Three things are brought back that the format always had
// room for: every saved bag item name (not only those of a level-1 bag), the house
// level when the file recorded one, and the clock's AM/PM marker when present. A clock
// off its dial and a light time that is no finite number, which play never writes,
// are brought into range.
void RestoreSave(const SaveData& record, GameManager& game);

// Sets the hub fields that a new game starts from its content, the rows of the record
// marked so, before any save is restored over them.
void StartNewGame(const SaveData& start, GameManager& game);

}  // namespace furrow
