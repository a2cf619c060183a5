#pragma once

#include "common/packet/Packet.h"
#include "common/records/ActorStatus.h"
#include "common/records/Settings.h"
#include "common/tables/Tables.h"
#include "engine/scene/Scene.h"
#include "game/Prelude.h"
#include "game/client/AssetDatas.h"

namespace Valdrenne::Net {
class SessionClientTCP;
}

namespace Valdrenne::Engine {
class AudioMixer;
class AudioMixerGroup;
struct HttpResponse;
} // namespace Valdrenne::Engine

namespace Valdrenne::Game {

class BridgeObject;
class GameSettings;

enum class GameState { Title = 0, Lobby = 1, Stage = 2 };

/// The application. One sits in the start scene and lives for the whole run. It owns the player record, the device
/// settings and the session, and walks the game from the title to the lobby, into a stage and back.
///
/// Each section below has a source file of its own. Main thread only.
class Client final : public Component {
public:
    enum class ServerType { Test = 0, Main1 = 1 };

    /// A table file, and the table that receives its rows.
    struct TableName {
        static TableName Add(Common::Table* table, std::string_view name) { return {table, std::string(name)}; }

        Common::Table* Table = nullptr;
        std::string Name;
    };

    using Action = std::function<void()>;
    using SignInHandler = std::function<void(bool success, const std::string& id)>;

    /// Gets a request's answer inside a later frame; may be empty. An answer that succeeded carries its `GameData`
    /// or `Status`: one that came without is turned into a failure first.
    template <class Message>
    using Handler = std::function<void(const typename Message::Res&)>;

    static void Describe(TypeBuilder<Client>& type);

    static inline Ref<Client> Instance;

    // --- Application (Client.cpp, Title.cpp)

    /// Real seconds for which the title shows the logo before anything else.
    static constexpr float LogoSeconds = 2;

    GameState State = GameState::Title;
    Ref<SceneObject> UI;                  ///< Panels are created under it.
    std::string DevLoginID;               ///< Who a developer build signs in as.
    std::int64_t ServerTimeNowSpan = 0;   ///< The server's time less ours, in ticks of 100 ns.
    std::shared_ptr<GameSettings> Tuning; ///< Held here, so that it stays loaded.

    static bool Dev();
    static std::string Version();

    std::int64_t ServerTimeNow() const;
    void SetServerTimeNow(std::int64_t ticks);

    void ExitGame();
    /// The back key.
    void OnEsc();
    /// From the logo, through the table patch and the sign-in.
    void LoadTitle();
    /// Enters the lobby afresh with a new player record, without signing in again.
    void LoadTitleRefresh();
    void AuthServer(const std::string& id);
    void AuthServerResult(Result res, const std::optional<Common::GameData>& gamedata);
    /// Derives the level and the status points.
    void StartGame();

    // --- Assets and scenes (Scenes.cpp)

    std::shared_ptr<Game::AssetDatas> AssetDatas;
    std::shared_ptr<const Operation> LoadingProgress; ///< Null unless a scene or its bundle is loading.
    std::string LoadingText;
    std::vector<std::shared_ptr<const AssetBundle>> AssetBundles;
    std::string LastAssetSceneName;
    std::shared_ptr<const AssetBundle> LastAssetBundleScene;

    /// Null, and silent, when there is no such asset or it is of another type. See `AssetDatas::Load`.
    template <class T = Asset>
    static std::shared_ptr<T> LoadAsset(std::string_view path, std::string_view name) {
        return Instance && Instance->AssetDatas ? std::dynamic_pointer_cast<T>(Instance->AssetDatas->Load(path, name))
                                                : nullptr;
    }

    /// `bundle` allows the scene to come from its bundle file.
    Routine LoadAssetScene(std::string scene, bool bundle);
    void AddBundleAssetData(std::string_view root, const std::string& path);
    void StartAssetDatas();

    // --- Tables (TableFiles.cpp)

    bool TableEncrypt = false;
    std::string TABLE_KEY;
    std::vector<TableName> TableNames;
    bool TablePatch = true;
    std::string TablePatchURL; ///< "{0}" stands for a file's name. Empty for no patch.

    void LoadTables();
    void LoadTableFromAsset(Table* table, std::string_view name);
    /// False when the text is empty, or cannot be decrypted or parsed.
    bool LoadTableFromText(Table* table, std::string_view text);
    /// Refreshes every table from the web. The built-in file stands in for one that fails, and for every file from
    /// the first that the store gives no answer for.
    Routine TablePatchProc();
    /// `ok` when the store answered with success; the text is empty otherwise.
    Routine SendRequestWebTextProc(std::string url, std::function<void(bool ok, const std::string& text)> handler);
    /// The same download, whose handler also learns whether the store answered at all.
    Routine SendRequestWebProc(std::string url, std::function<void(const Engine::HttpResponse& response)> handler);
    static std::string GetStringFromWebData(std::string_view bytes);

    // --- Device settings (DeviceSettings.cpp)

    Common::Settings Settings; ///< Call `SaveSettings` after every change.
    int Width = 0;             ///< Of the screen at start-up.
    int Height = 0;
    std::shared_ptr<Engine::AudioMixer> AudioMixer;

    void StartSettings();
    void InitSettings();
    void LoadSettings();
    void CheckSettings();
    void SaveSettings();
    /// For developers: fresh settings, and with them a new guest.
    void ClearSettings();

    /// Applies graphics, language and audio.
    void UpdateSettings();
    void UpdateSettingGrphics();
    void UpdateSettingsAudio();
    /// Turns one of the volumes in `Settings` fully on or off, and saves and applies it.
    void SwitchVolume(float Common::Settings::* volume, bool on);

    /// From a linear level to the mixer's decibels.
    static float ConvertVolume(float v);
    float UIVolume() const { return uiVolume_; }
    void SetUIVolume(float volume);
    float StageVolume() const { return stageVolume_; }
    void SetStageVolume(float volume);
    std::shared_ptr<AudioMixerGroup> GetOutputAudio(std::string_view name) const;

    bool IsBeginner() const { return Settings.Beginner == 1; }
    void SetIsBeginner(bool beginner);
    /// Whether the tip has been shown before. From now on it has.
    bool CheckTip(std::string_view tip);
    /// Asks for a store review, once on each device.
    void ShowReviewPopup();

    // --- The player record (PlayerData.cpp). A pointer into it holds until the record next changes.

    Common::GameData GameData;

    int Level() const { return GameData.Level; }
    int ExpNext() const;
    int ExpTotal() const;
    /// Gained within the present level.
    int Exp() const;
    float ExpSlider() const;
    int StatusPoint() const { return GameData.StatusPoint; }
    int Gold() const { return GameData.Gold; }
    void SetGold(int gold) { GameData.Gold = gold; }
    int Gem() const { return GameData.Gem; }
    void SetGem(int gem) { GameData.Gem = gem; }

    void UpdateLevel();
    void UpdateStatusPoints();
    /// Raises `ChangeGameValue`.
    void UpdateGameValue();

    ActorStatus GetHeroActorStatus();
    ItemData* GetSlotItem(SlotID slot);
    ItemData* GetItem(int uid);
    /// Never null: a stage that was not played yet is appended.
    StageData* GetStageData(int id);
    /// Null only for 0: a skill that the record lacks is appended, locked.
    SkillData* GetSkill(int id);
    SkillData* GetSlotSkill(SlotID slot);
    void SetSlotSkill(SlotID slot, SkillData* skill);
    /// Takes the answer to `SkillUse`: each skill that it names moves to its slot. An id of 0, or one that the
    /// record lacks, changes nothing.
    void MoveSkills(const Packet::SkillUse::Res& res);
    StatusData* GetStatus(int id);

    bool GetStatusNew() const { return GameData.StatusPoint > 0; }
    bool GetSkillNew() const { return false; }
    bool GetInvenNew() const;
    void ClearItemNew();

    // --- The server (Connection.cpp, Requests.cpp)

    ServerType Server = ServerType::Test;
    std::shared_ptr<Net::SessionClientTCP> Session; ///< Null until the first connect.

    void ConnectServer(std::function<void(bool connected)> handler);
    void CloseSession();
    bool HavServerNotify() const;
    void ShowServerNotify();
    void CheatMode(int mode);

    void SendAuth(const std::string& id, Handler<Packet::Auth> handler = {});
    void SendGetSuggestions(Handler<Packet::GetSuggestions> handler = {});
    void SendSuggestions(const std::string& msg, Handler<Packet::Suggestions> handler = {});
    void SendGetSaveGames(Handler<Packet::GetSaveGames> handler = {});
    void SendNewGame(Handler<Packet::NewGame> handler = {});
    void SendSaveGame(int num, Handler<Packet::SaveGame> handler = {});
    void SendLoadGame(int num, Handler<Packet::LoadGame> handler = {});
    void SendStageStart(int stageid, int stagelevel, Handler<Packet::StageStart> handler = {});
    void SendStageClear(bool clear, int addexp, std::vector<ItemData> additems,
                        Handler<Packet::StageClear> handler = {});
    void SendLevelUpgrade(int statusid, Handler<Packet::LevelUpgrade> handler = {});
    void SendResetLevelUpgrade(Handler<Packet::ResetLevelUpgrade> handler = {});
    void SendSkillUnlock(int skillid, Handler<Packet::SkillUnlock> handler = {});
    void SendSkilUpgradel(int skillid, Handler<Packet::SkillUpgrade> handler = {});
    void SendSkillUse(int skillid, SlotID slot, Handler<Packet::SkillUse> handler = {});
    void SendItemSell(int uid, Handler<Packet::ItemSell> handler = {});
    void SendItemUpgrade(int uid, Handler<Packet::ItemUpgrade> handler = {});
    void SendItemEquip(int uid, Handler<Packet::ItemEquip> handler = {});
    void SendItemNewClear(Handler<Packet::ItemNewClear> handler = {});
    void SendCheat(int mode, Handler<Packet::Cheat> handler = {});
    void SendLog(const std::string& text);

    // --- Lobby and stages (Flow.cpp, StageResult.cpp)

    /// Real seconds on each side of a scene load, for the loading screen to come in and the music to fade.
    static constexpr float SettleSeconds = 1;
    /// All that a change to the lobby or to a stage's level waits on purpose, whatever the load itself takes.
    static constexpr float SceneChangeWaitSeconds = 2 * SettleSeconds;

    TableStage::Row CurStageData; ///< Null before the first stage; kept after it ends.
    TableMap::Row CurMapData;
    int CurStageLevel = 0; ///< From 1.
    int RandomMonsterCount = 0;
    std::vector<int> RandomMonsterIDs;
    int KillMonster = 0;             ///< In this level.
    int StageExp = 0;                ///< Over all levels of this stage.
    std::vector<ItemData> TakeItems; ///< Over all levels of this stage, sorted by `ID`.
    bool DoCheatNextStage = false;

    void LoadLobby(bool showloading);
    /// Begins a stage with empty hands.
    void LoadStage(int stageid, int level, bool loading);
    /// The callback runs once play has begun.
    void LoadStage(Action callback, TableStage::Row stage, int level, bool loading);
    /// Level `s` of the running stage, or the next for 0. What was taken is kept.
    void LoadStageNextLevel(int s, Action callback, bool loading);
    /// Whether the running stage has that level, and a map for it: what `LoadStageNextLevel` needs to begin.
    bool HasStageLevel(int level) const;
    void CheatNextStage(int s);

    void StartLobby();
    void EndLobby();
    void StartStage(Action callback);
    void EndStage();
    /// Loads what the stage will spawn, so that play does not stall for it.
    void PreloadResources();

    /// `count` is for currencies; any other item is taken singly, and rolled at once.
    void TakeItem(int itemid, int count);
    void AddKillMonster() { ++KillMonster; }
    void AddStageExp(bool clear);
    /// Shows the result and reports it to the server. Only the first call for a level counts.
    void StageEnd(bool clear);
    std::string GetStageText() const;

    // --- Platform services (Services.cpp). Each does nothing where its service is lacking.

    std::string GoogleLeaderboardID_Level;
    std::shared_ptr<BridgeObject> Activity;
    std::shared_ptr<BridgeObject> ClipboardManager;
    std::shared_ptr<BridgeObject> TelephonyManager;
    std::string CountryIsoCode;

    // For screens, which hide the button of what is not there.
    static bool HasGameService();
    static bool HasAppleSignIn();
    bool HasMarket() const;
    bool HasDiscord() const;

    /// Fails where there is no game service.
    void GoogleAuth(SignInHandler handler);
    void AppleAuth(SignInHandler handler);
    std::string GetSocialUserID() const;
    void ShowAchievements();
    void ShowLeaderboard();
    /// `progress` is in percent.
    void SetAchievement(std::string_view id, double progress);
    void SetLeaderboard(std::int64_t score, std::string_view board);

    void ShowReviewAndroid();
    void ShowMarket();
    void ShowMarketAndroid();
    void ShowDiscord();

    void StartAndroidInfo();
    void StartClipboardAndroid();
    /// The handler runs on the platform's UI thread.
    void GetClipboardTextAndroid(std::function<void(const std::string& text)> handler);
    void SetClipboardTextAndroid(std::string text);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused);
    void Configure();

    /// The title, lobby and stage sequences each replace the scene, so a new one ends the one before.
    void StartSequence(Routine sequence);
    Routine TitleSceneProc();
    Routine TitleProc();
    Routine TitleRefreshProc();
    /// In place of the title, when the game cannot start: the sentence, and then quitting.
    Routine RefusalProc(std::string sentence);
    void ShowLogin();
    void OnSignIn(bool success, const std::string& id);
    void ShowErrorAndQuit(std::string_view key);

    void OnSessionDisconnect();
    void OnSessionReconnect();
    void OnSessionNotify(std::string_view text);

    void EndLevel();
    Routine ChangeSceneProc(std::string scene);
    Routine LoadLobbyProc(bool showloading);
    Routine LoadStageProc(Action callback, std::string scene, bool loading);
    Routine StageEndProc(bool clear);
    Routine ShowReviewAndroidProc();

    RoutineHandle sequence_;
    float uiVolume_ = 1;
    float stageVolume_ = 1;
    bool levelEnded_ = false;
    std::vector<std::shared_ptr<Asset>> preloaded_;
};

} // namespace Valdrenne::Game
