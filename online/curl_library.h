// libcurl, opened the first time the game talks to the score service instead of at start: it
// brings some twenty libraries of its own (TLS, Kerberos, LDAP, SSH) that the game loads and
// relocates before its first window otherwise, and that a player who stays offline never needs.
#pragma once

#include <curl/curl.h>

namespace orbelia {

struct CurlLibrary {
  decltype(&curl_global_init) globalInit;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_perform) easyPerform;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
};

// The library, opened and initialised once; null when it is not installed or lacks a function.
const CurlLibrary* OpenCurlLibrary();

}  // namespace orbelia
