/*
 * Stores the ledger as text, one job a line: step, subject, recipe, then the inputs and the
 * outputs, each as a count followed by names and digests. `ReadLedger` must take the fields in the
 * order in which `FormatLedger` puts them.
 */
#include "bake/core/Ledger.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace Valdrenne::Bake {

Ledger ReadLedger(const std::filesystem::path& file) {
    Ledger ledger;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        std::istringstream fields(line);
        JobId id;
        JobRecord record;
        fields >> std::quoted(id.Step) >> std::quoted(id.Subject) >> record.Recipe;
        for (auto* files : {&record.Inputs, &record.Outputs}) {
            std::size_t count = 0;
            fields >> count;
            for (std::string name; count > 0 && fields >> std::quoted(name); --count) {
                fields >> (*files)[name];
            }
        }
        // A failed read makes all later ones fail, so a line cut short anywhere is dropped whole.
        if (fields) {
            ledger[id] = std::move(record);
        }
    }
    return ledger;
}

std::string FormatLedger(const Ledger& ledger) {
    std::ostringstream text;
    for (const auto& [id, record] : ledger) {
        text << std::quoted(id.Step) << ' ' << std::quoted(id.Subject) << ' ' << record.Recipe;
        for (const auto* files : {&record.Inputs, &record.Outputs}) {
            text << ' ' << files->size();
            // With one input and no outputs a line ends in, say, `1 "/c/a" 5 0`.
            for (const auto& [name, digest] : *files) {
                text << ' ' << std::quoted(name) << ' ' << digest;
            }
        }
        text << '\n';
    }
    return text.str();
}

} // namespace Valdrenne::Bake
