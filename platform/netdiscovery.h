// Games on the local network through the Avahi daemon (DNS-SD): this
// program's game announced while it waits for a guest, and the games that
// others announce, for the window that joins. Part of the network module.
#pragma once

#include "platform/netlink.h"

// Each null when the daemon is not running (or Avahi is not set up).
std::unique_ptr<TNetAnnouncement> AnnounceGame(const std::string& Name, uint16_t Port);
std::unique_ptr<TNetBrowser> BrowseGames(std::function<void(const std::vector<TNetGameSeen>&)> Changed);
