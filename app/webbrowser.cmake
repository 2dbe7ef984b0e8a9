target_sources(lumivar_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ClientScheme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavigationWatchScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebBrowser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebBrowserChannel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebBrowserPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browser.qrc
)
