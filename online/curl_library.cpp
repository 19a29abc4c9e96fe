#include "online/curl_library.h"

#include <dlfcn.h>

namespace orbelia {

namespace {

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

const CurlLibrary* Open() {
  // The soname libcurl has carried since 7.16; the package depends on it.
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  static CurlLibrary curl;
  const bool complete = Find(library, "curl_global_init", curl.globalInit) &&
                        Find(library, "curl_easy_init", curl.easyInit) &&
                        Find(library, "curl_easy_setopt", curl.easySetopt) &&
                        Find(library, "curl_easy_perform", curl.easyPerform) &&
                        Find(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                        Find(library, "curl_easy_strerror", curl.easyStrerror) &&
                        Find(library, "curl_easy_cleanup", curl.easyCleanup) &&
                        Find(library, "curl_slist_append", curl.slistAppend) &&
                        Find(library, "curl_slist_free_all", curl.slistFreeAll);
  if (!complete || curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    dlclose(library);
    return nullptr;
  }
  // Kept open for the rest of the run: curl_global_cleanup is never safe to call while other
  // threads might still use it.
  return &curl;
}

}  // namespace

const CurlLibrary* OpenCurlLibrary() {
  static const CurlLibrary* const library = Open();
  return library;
}

}  // namespace orbelia
