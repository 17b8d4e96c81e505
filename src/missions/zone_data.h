#pragma once

/// One way to start a level: a street and a direction.
struct ZUQ_ZoneData {
    int nPathID = 0;
    bool bIsReverse = false;  ///< against the order of the waypoints

    bool operator==(const ZUQ_ZoneData&) const = default;
};
