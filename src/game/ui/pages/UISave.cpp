/*
 * Shows three save slots and lets the player start anew, load or save, each after a yes-or-no
 * question. The slots' summaries are asked for on the first frame and again after each save, and
 * every answer refills the rows and marks the selection anew. A new or loaded game replaces the
 * client's whole record and goes back through the title.
 */
#include "game/ui/pages/UISave.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/Widgets.h"
#include "game/ui/controls/UIListItem.h"

namespace Valdrenne::Game {
namespace {

void Confirm(std::string_view questionKey, std::function<void()> onYes) {
    UIMessageBox::Show(UIMessageBox::ShowType::YesNo, GameUtil::GetString(questionKey),
                       [onYes = std::move(onYes)](UIMessageBox::RetType answer) {
                           // Any answer but Yes drops the action without a trace.
                           if (answer == UIMessageBox::RetType::Yes) {
                               onYes();
                           }
                       });
}

constexpr auto RestartWithRecord = [](const auto& res) {
    // Replaces the record before the reload is asked for. The answer must hold a GameData, as it
    // is dereferenced unchecked.
    Client::Instance->GameData = *res.GameData;
    Client::Instance->LoadTitleRefresh();
};

} // namespace

void UISave::Describe(TypeBuilder<UISave>& type) {
    type.Inherits<LobbyPage>();
    type.Method("OnFile", &UISave::OnFile);
    type.Method("OnNew", &UISave::OnNew);
    type.Method("OnLoad", &UISave::OnLoad);
    type.Method("OnSave", &UISave::OnSave);
}

std::string UISave::GetAgeText(std::int64_t ticks) {
    constexpr std::int64_t Minute = 60 * Clock::TicksPerSecond;
    constexpr std::pair<std::int64_t, std::string_view> Units[] = {
        {24 * 60 * Minute, "save_day"}, {60 * Minute, "save_hour"}, {Minute, "save_min"}};
    // The units must run from longest to shortest, since the first that fits wins. Ninety minutes
    // is less than a day but at least an hour, and the whole-number division gives 1 hour. Less
    // than a minute gives the text for now.
    for (const auto& [length, key] : Units) {
        if (ticks >= length) {
            return Format(GameUtil::GetString(key), ticks / length);
        }
    }
    return GameUtil::GetString("save_now");
}

void UISave::OnFile(SceneObject* row) {
    if (const UIListItem* tag = UIListItem::Get(row)) {
        SelectNum = tag->ID;
        MarkSelection();
    }
}

void UISave::OnNew() {
    Confirm("newgame", [] { Client::Instance->SendNewGame(WaitForAnswer(RestartWithRecord)); });
}

void UISave::OnLoad() {
    // The slot is fixed when the question is put, so the load goes to the one chosen then.
    Confirm("loadgame", [slot = SelectNum] { Client::Instance->SendLoadGame(slot, WaitForAnswer(RestartWithRecord)); });
}

void UISave::OnSave() {
    Confirm("savegame", [page = Ref(this), slot = SelectNum] {
        Client::Instance->SendSaveGame(slot, WaitForAnswer([page](const auto&) {
                                           if (page) {
                                               page->RequestSummaries();
                                           }
                                       }));
    });
}

void UISave::OnCreate() {
    File = Object()->FindInTree("File");
    Load = Object()->FindInTree("Load");
    // Stays off until MarkSelection finds a level in the selected row.
    GameUtil::SetButtonEnable(Load, false);
}

void UISave::OnFirstFrame() {
    RequestSummaries();
    MarkSelection();
}

void UISave::RequestSummaries() {
    GameUtil::ShowWait(true);
    Client::Instance->SendGetSaveGames([page = Ref(this)](const Packet::GetSaveGames::Res& res) {
        // Done before the page is tested, so the wait display also ends when the page has closed
        // in the meantime.
        GameUtil::ShowWait(false);
        if (page) {
            page->FillRow(1, res.SaveGameData1);
            page->FillRow(2, res.SaveGameData2);
            page->FillRow(3, res.SaveGameData3);
            // Must follow the filling, since the Load button depends on the levels the rows have
            // just received.
            page->MarkSelection();
        }
    });
}

void UISave::FillRow(int slot, const std::optional<SaveGameData>& summary) {
    UIListItem* row = UIListItem::Find(File, [slot](const UIListItem& tag) { return tag.ID == slot; });
    // A slot missing from the answer keeps its old text and level. Level 0 stands for an empty
    // slot, which gets the "no file" text and cannot be loaded.
    if (row && summary) {
        row->LongID = summary->Level;
        GameUtil::SetText(row->Object()->FindInTree("Text"),
                          summary->Level == 0
                              ? GameUtil::GetString("save_file_no")
                              : Format("{0}\nLv {1}", GetAgeText(summary->DateTimeSpan), summary->Level));
    }
}

void UISave::MarkSelection() {
    for (const UIListItem* row : UIListItem::GetList(File)) {
        GameUtil::SetActive(row->Object()->FindInTree("Select"), row->ID == SelectNum);
        if (row->ID == SelectNum) {
            GameUtil::SetButtonEnable(Load, row->LongID != 0);
        }
    }
}

} // namespace Valdrenne::Game
