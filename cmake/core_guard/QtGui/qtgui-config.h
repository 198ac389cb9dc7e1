// Found before Qt's own file by core libraries only: every Gui, Widgets and PrintSupport
// header includes it, so core code that reaches one by its module path does not compile.
#error "core code includes a Qt Gui or Widgets header; windows belong to the window library"
