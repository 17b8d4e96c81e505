#pragma once

/// Tuning values, storage keys, resource paths, the interface texts and the live balances. It
/// gathers the tables it inherits under one name.
struct ZUQ_Constants {};
