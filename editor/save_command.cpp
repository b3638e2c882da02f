#include "editor/save_command.h"

#include <utility>

#include "persist/save.h"
#include "persist/world_files.h"
#include "text/wording.h"
#include "world/registry.h"

void SaveCommand::lineBegins() { mayReplace_ = std::exchange(askedToReplace_, {}); }

Outcome SaveCommand::saveNamed(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(saveWhereReply);
    return save(words[1], false);
}

Outcome SaveCommand::saveNamedOrOwn(const WordList& words) {
    if (words.size() >= 2) return saveNamed(words);
    if (lastWorldFile().empty()) return Outcome::reply(saveWhereReply);
    return save(lastWorldFile(), true);
}

Outcome SaveCommand::save(const std::string& name, bool namesTheFile) {
    const std::string path = jsonFileName(name);
    const auto write = [name, path, namesTheFile] {
        const PersistOutcome saved = saveWorld(name);
        return Outcome::reply(saved.ok && namesTheFile ? savedToReply(path) : saved.message);
    };
    if (!startRoom) return write();
    if (asksBeforeReplacing(path)) return Outcome::reply(replaceFileQuestion(path));
    return Outcome::notice(savingNotice(path), write);
}

bool SaveCommand::asksBeforeReplacing(const std::string& path) {
    if (path == mayReplace_ || !replacesAnotherFile(path)) return false;
    askedToReplace_ = path;
    return true;
}
