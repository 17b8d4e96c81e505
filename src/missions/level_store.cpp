// A level's record and the place of its bring-back item, from one launch to the next.

#include "core/hero.h"
#include "core/level_blob_store.h"
#include "missions/level_generator.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "run/path_info.h"

namespace {

// The intro path has a valid index but is refused as well, so stored data cannot put a level on
// it.
bool isStreet(const StreetNetwork& streets, int path) {
    return path >= 0 && path < streets.pathCount() && path != kIntroPath;
}

// The record is not const because a multiple-collection level first has its array turned into a
// string inside the record. That must happen before the JSON is written, or the text would lack
// the current array.
void saveRecord(const LevelBlobStore& store, int id, int type, ZUQ_Missions& record) {
    if (record.nMissionType == MT_MultipleCollection) ZUQ_LevelGenerator::ConvertArrayToString(record);
    platform::preferences::setString(store.recordKey(id, type), levelRecordToJson(record));
}

// Gives nothing back when the text cannot be read or the start does not fit the present streets,
// so the caller has to be ready to make a new record.
std::optional<ZUQ_Missions> loadRecord(const LevelBlobStore& store, int id, int type,
                                       const StreetNetwork& streets) {
    std::optional<ZUQ_Missions> record =
        levelRecordFromJson(platform::preferences::getString(store.recordKey(id, type)));
    // The street is checked before the point, because the next test uses it as an index into
    // pointCount.
    if (!record || !isStreet(streets, record->nStartPathID)) return std::nullopt;
    // With 40 points on the street, 0 to 39 pass and 40 is refused.
    if (record->nStartPointID < 0 || record->nStartPointID >= streets.pointCount[record->nStartPathID])
        return std::nullopt;
    return record;
}

// Writes each object as JSON text closed by a zero byte, which loadPlacements splits on. An
// existing entry for the same id and type is replaced.
void savePlacements(LevelBlobStore& store, int id, int type, const ObjInfoList& list) {
    ByteArray bytes;
    for (const ZUQ_ObjInfo& placed : list) {
        const std::string text = objInfoToJson(placed);
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
    }
    ZUQ_EncodeDecode::encrypt(bytes);
    if (store.isAlreadyPresent(id, type))
        store.updateTableInfo(id, type, bytes);
    else
        store.insertTableInfo(id, type, bytes);
}

std::optional<ObjInfoList> loadPlacements(const LevelBlobStore& store, int id, int type,
                                          const StreetNetwork& streets) {
    const std::optional<ByteArray> bytes = store.getTableData(id, type);
    // No entry gives nullopt, while an entry without objects gives an empty list; callers can tell
    // the two apart.
    if (!bytes) return std::nullopt;

    ObjInfoList list;
    for (const std::string& text : platform::split(std::string(bytes->begin(), bytes->end()), '\0')) {
        // The closing zero after the last object leaves an empty piece: two objects split into
        // three pieces.
        if (text.empty()) continue;
        const std::optional<ZUQ_ObjInfo> placed = objInfoFromJson(text);
        // One unreadable object or unknown street discards the whole list, so a level is not
        // restored with part of its objects.
        if (!placed || !isStreet(streets, placed->nPathId)) return std::nullopt;
        list.push_back(*placed);
    }
    return list;
}

}  // namespace

void ZUQ_Hero::Save_LevelData(int id, int type, ZUQ_Missions& record) {
    saveRecord(*pZuqSavelevelData, id, type, record);
}

// The hero's walker serves as the street network for the checks, so PlayerObj must exist before
// anything is loaded.
std::optional<ZUQ_Missions> ZUQ_Hero::retrive_Saved_LevelData(int id, int type) {
    return loadRecord(*pZuqSavelevelData, id, type, *PlayerObj);
}

// Daily challenges go through the same helpers with a store of their own. Saving and loading must
// name the same store, or the record will not be found.
void ZUQ_Hero::Save_DailyChallenge_LevelData(int id, int type, ZUQ_Missions& record) {
    saveRecord(*pSaveDC_Datas, id, type, record);
}

std::optional<ZUQ_Missions> ZUQ_Hero::retrive_Saved_DailyChallenge_LevelData(int id, int type) {
    return loadRecord(*pSaveDC_Datas, id, type, *PlayerObj);
}

void ZUQ_Hero::Save_MissionObjPlacedInfo(int id, int type, const ObjInfoList& list) {
    savePlacements(*pZuqSavelevelData, id, type, list);
}

std::optional<ObjInfoList> ZUQ_Hero::retrive_Saved_MissionObjPlacedInfos(int id, int type) {
    return loadPlacements(*pZuqSavelevelData, id, type, *PlayerObj);
}

// Shares the byte layout of the ordinary levels' placements, so a change to savePlacements affects
// both kinds.
void ZUQ_Hero::Save_DailyChallenge_ObjPlacedInfo(int id, int type, const ObjInfoList& list) {
    savePlacements(*pSaveDC_Datas, id, type, list);
}

std::optional<ObjInfoList> ZUQ_Hero::retrive_Saved_DailyChallenge_ObjPlacedInfos(int id, int type) {
    return loadPlacements(*pSaveDC_Datas, id, type, *PlayerObj);
}
