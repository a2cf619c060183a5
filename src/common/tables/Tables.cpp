/*
 * Empties the whole set of tables, and lists which file feeds which table.
 */
#include "common/tables/Tables.h"

namespace Valdrenne::Common {

void Tables::Clear() {
    *this = Tables();
}

// The pointers lead into this object, so the list must not outlive it. TableValue and TableString
// are fed by three files each, so clearing a table before each file would lose earlier rows.
std::vector<Tables::File> Tables::Files() {
    return {
        {&TableConst, "TableConst"},       {&TableServer, "TableServer"},   {&TableStage, "TableStage"},
        {&TableMap, "TableMap"},           {&TableLevel, "TableLevel"},     {&TableStatus, "TableStatus"},
        {&TableItem, "TableItem"},         {&TableValue, "TableItemValue"}, {&TableSkill, "TableSkill"},
        {&TableValue, "TableSkillValue"},  {&TableMonster, "TableMonster"}, {&TableValue, "TableMonsterValue"},
        {&TableReward, "TableReward"},     {&TableString, "TableString"},   {&TableString, "TableStringServer"},
        {&TableString, "TableStringItem"},
    };
}

} // namespace Valdrenne::Common
