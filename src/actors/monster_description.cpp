/*
 * Fills the monster and flyer catalogue entries from one section of the description file. Each key
 * is the section name, a dot and a field name, and the second argument of each call is the
 * default.
 */
#include "actors/monster_description.h"

namespace kollo2 {

void MonsterDescription::Load(DescriptionFile& reader, const std::string& section)
{
    model = reader.GetString(section + ".MDLmodel", "error");
    sightRange = reader.GetInt(section + ".Dalnozor", 9999);
    kind = reader.GetInt(section + ".Kind", 0);
    skin = reader.GetInt(section + ".Skin", 0);
    // MaxSpeed is read as a double and narrowed to the float field.
    maxSpeed = NarrowToFloat(reader.GetFloat(section + ".MaxSpeed", 200.0));
    kickPower = reader.GetInt(section + ".KickPower", 35);
    offset = reader.GetVector3(section + ".Pos", {0.0f, 0.0f, 0.0f});
}

void FlyerDescription::Load(DescriptionFile& reader, const std::string& section)
{
    model = reader.GetString(section + ".MDLmodel", "error");
    skin = reader.GetInt(section + ".Skin", 0);
}

} // namespace kollo2
