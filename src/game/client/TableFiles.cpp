#include "base/Crypto.h"
#include "base/Format.h"
#include "base/Logger.h"
#include "base/Text.h"
#include "engine/platform/HttpRequest.h"
#include "game/client/Client.h"

namespace Valdrenne::Game {
namespace {

/// For the whole of one download, from the connect to the last byte. The largest table file is 65 kB before
/// compression, which takes half a second on a link of 1 Mbit/s, and a secure connect needs a few round trips; 5 s
/// leaves room for a slow mobile link several times over. The title waits on the patch, so a store that never answers
/// holds the player there for this long once, after which the game's own files are used.
constexpr double WebTextSeconds = 5.0;

/// Fills the tables from one text for each file. Returns the indices of those that the built-in file stood in for.
std::vector<std::size_t> ReplaceTables(Client& client, const std::vector<std::string>& texts) {
    Tables::Instance().Clear();
    std::vector<std::size_t> failed;
    for (std::size_t index = 0; index < client.TableNames.size(); ++index) {
        const Client::TableName& file = client.TableNames[index];
        if (!client.LoadTableFromText(file.Table, texts[index])) {
            failed.push_back(index);
            client.LoadTableFromAsset(file.Table, file.Name);
        }
    }
    return failed;
}

/// The text of a successful answer, else empty.
std::string WebText(const HttpResponse& response) {
    return response.Succeeded() ? Client::GetStringFromWebData(response.Body) : std::string();
}

} // namespace

void Client::LoadTables() {
    Tables::Instance().Clear();
    for (const TableName& file : TableNames) {
        LoadTableFromAsset(file.Table, file.Name);
    }
}

void Client::LoadTableFromAsset(Table* table, std::string_view name) {
    if (const auto asset = LoadAsset<TextAsset>("Table", name)) {
        LoadTableFromText(table, asset->Text);
    }
}

bool Client::LoadTableFromText(Table* table, std::string_view text) {
    if (!table || text.empty()) {
        return false;
    }
    const std::string json = TableEncrypt ? Util::Crypto::DesDecrypt(text, TABLE_KEY) : std::string(text);
    return !json.empty() && table->Load(json);
}

Routine Client::TablePatchProc() {
    if (!TablePatch || TablePatchURL.empty()) {
        co_return;
    }
    // Everything is fetched first, so that no frame ever sees the tables half filled. A file that the store does
    // not hold, answers with an error or sends broken falls back to its built-in file alone: a store usually holds
    // only the tables it changes.
    std::vector<std::string> texts(TableNames.size());
    std::vector<bool> reported(TableNames.size());
    for (std::size_t index = 0; index < TableNames.size(); ++index) {
        const std::string& name = TableNames[index].Name;
        bool responded = false;
        co_await SendRequestWebProc(Format(TablePatchURL, name), [&](const HttpResponse& response) {
            responded = response.Responded;
            if (!response.Succeeded()) {
                reported[index] = true;
                const std::string why = response.Answered() ? Format("status {0}", response.Status) : response.Error;
                Util::Logger::Error(
                    responded ? Format("{0} could not be downloaded ({1}); the built-in file is used.", name, why)
                              : Format("{0} could not be downloaded ({1}); the built-in files are used from it on.",
                                       name, why));
            }
            texts[index] = WebText(response);
        });
        // A store that gives no answer at all, or not in time, will most likely do so again, and each try may wait
        // out its whole time-out.
        if (!responded) {
            std::fill(reported.begin() + static_cast<std::ptrdiff_t>(index), reported.end(), true);
            break;
        }
    }

    const std::vector<std::size_t> failed = ReplaceTables(*this, texts);
    for (const std::size_t index : failed) {
        if (!reported[index]) {
            Util::Logger::Error(Format("{0} could not be patched; the built-in file is used.", TableNames[index].Name));
        }
        texts[index].clear();
    }
    // A file that broke off part of the way has left its first rows behind.
    if (!failed.empty()) {
        ReplaceTables(*this, texts);
    }
}

Routine Client::SendRequestWebTextProc(std::string url, std::function<void(bool ok, const std::string& text)> handler) {
    co_await SendRequestWebProc(std::move(url), [&handler](const HttpResponse& response) {
        if (handler) {
            handler(response.Succeeded(), WebText(response));
        }
    });
}

Routine Client::SendRequestWebProc(std::string url, std::function<void(const HttpResponse& response)> handler) {
    HttpRequest request(
        {.Url = std::move(url), .Headers = {{"Content-Type", "text/plain"}}, .TimeoutSeconds = WebTextSeconds});
    co_await WaitUntil([&request] { return request.IsDone(); });
    if (handler) {
        handler(request.Response());
    }
}

std::string Client::GetStringFromWebData(std::string_view bytes) {
    return Text::Decode(bytes);
}

} // namespace Valdrenne::Game
