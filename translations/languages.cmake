# The languages the interface is translated into, by the code that names
# their catalogue (translations/tavoli_<code>.ts).
set(TAVOLI_LANGUAGES zh_CN zh_TW vi)

# The languages whose translation is finished: the tests then require every
# interface text of the program to have a translation in their catalogue.
# A translator adds their language here (uncomment the line) once their file
# is complete.
set(TAVOLI_COMPLETE_LANGUAGES)

list(APPEND TAVOLI_COMPLETE_LANGUAGES zh_CN)

list(APPEND TAVOLI_COMPLETE_LANGUAGES zh_TW)

list(APPEND TAVOLI_COMPLETE_LANGUAGES vi)
