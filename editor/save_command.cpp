/*
 * Saves the world, asking before another world's file is replaced. Two paths carry the question:
 * lineBegins moves the one just asked about into mayReplace_, and must run before each line, or a
 * repeated save would only ask again.
 */
#include "editor/save_command.h"

#include <utility>

#include "persist/save.h"
#include "persist/world_files.h"
#include "text/wording.h"

void SaveCommand::lineBegins() { mayReplace_ = std::exchange(askedToReplace_, {}); }

Outcome SaveCommand::saveNamed(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(saveWhereReply);
    return save(words[1], false);
}

Outcome SaveCommand::saveNamedOrOwn(const WordList& words) {
    if (words.size() >= 2) return saveNamed(words);
    if (lastWorldFile(world_).empty()) return Outcome::reply(saveWhereReply);
    return save(lastWorldFile(world_), true);
}

Outcome SaveCommand::save(const std::string& name, bool namesTheFile) {
    const std::string path = jsonFileName(name);
    // Name and path are copied because the notice may run this after save has returned; the world
    // is held by reference and must outlive it.
    const auto write = [&world = world_, name, path, namesTheFile] {
        const PersistOutcome saved = saveWorld(world, name);
        return Outcome::reply(saved.ok && namesTheFile ? savedToReply(path) : saved.message);
    };
    if (!world_.startRoom) return write();
    if (asksBeforeReplacing(path)) return Outcome::reply(replaceFileQuestion(path));
    return Outcome::notice(savingNotice(path), write);
}

bool SaveCommand::asksBeforeReplacing(const std::string& path) {
    if (path == mayReplace_ || !replacesAnotherFile(world_, path)) return false;
    askedToReplace_ = path;
    return true;
}
