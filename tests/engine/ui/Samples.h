#pragma once

#include <string_view>

namespace Valdrenne::Testing {

/// A line in each of the game's languages.
inline constexpr std::string_view LanguageSamples[] = {
    "The hero finds 1,250 gold in the crypt.",
    "勇者は地下墓地で1,250ゴールドを見つけた。",
    "영웅이 지하 묘지에서 1,250 골드를 찾았습니다.",
    "勇者在地下墓穴里发现了1,250枚金币。",
    "勇者在地下墓穴裡發現了1,250枚金幣。",
    "Le héros déniche « 1 250 » pièces, ça et là, au cœur.",
    "Der Held öffnet die große Truhe für 1.250 Gold.",
    "¡El héroe halló 1.250 monedas en la montaña!",
    "L’eroe è già più ricco: così 1.250 monete.",
    "Người anh hùng tìm thấy 1.250 vàng ở hầm mộ.",
    "Pahlawan menemukan 1.250 emas di makam.",
    "ผู้กล้าพบทอง 1,250 ชิ้นที่ถ้ำน้ำแข็งฝั่งนี้",
};

} // namespace Valdrenne::Testing
