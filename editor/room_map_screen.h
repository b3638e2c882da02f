// The author's map: the dungeon drawn around the room being edited. The
// arrow and page keys move the view; a room's uid or name, or "go EXIT",
// closes the map on that room for the room editor to carry on there, and
// "exit" or Escape closes it on nothing.
#pragma once

#include <optional>
#include <vector>

#include "editor/save_command.h"
#include "ui/command_screen.h"
#include "ui/room_map.h"
#include "world/entity.h"
#include "world/world.h"

class RoomMapScreen : public CommandScreen {
public:
    RoomMapScreen(World& world, DungeonRoom& centre);

private:
    void fillCommandMap() override;
    const char* exitHelp() const override;
    std::vector<std::string> otherLinesHelp() const override;
    void commandBegins(const std::string& what) override;
    Outcome backTowardsRoomEditor(const ScreenResult& result) override;
    void draw() override;
    std::optional<Outcome> interceptLine(const WordList& words) override;
    bool page(InputKind key) override;
    bool takeKey(int key) override;

    Outcome handleGo(const WordList& words);
    Outcome handleSave(const WordList& words);
    Outcome handleBackToRoomEditor(const WordList& words);

    // The room a whole line names: a uid, or a name of a room the map shows
    // and failing that of any room.
    DungeonRoom* roomNamed(const WordList& words) const;
    // The map's page as the body's rows, centred on the focus.
    void layOutMap();
    void moveView(int dx, int dy);

    World& world_;
    DungeonRoom& centre_;
    // The cell in the middle of the view.
    GridCell focus_;
    // The rooms the view last showed, drawn or listed.
    std::vector<DungeonRoom*> shown_;
    MapKnowledge everything_;
    SaveCommand save_;
};
