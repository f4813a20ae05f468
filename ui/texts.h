// Every text the window shows: titles, labels, buttons, messages, the
// grammar help and the about box. Blanks inside the button texts belong to
// them: they give the buttons their width.
#pragma once

#include <string_view>

namespace korvi {

// The grammar shown by "Mostrar BNF"; a summary, not the parser's grammar.
extern const std::string_view bnfDesc;

// The text of the About box; its first line is the window title.
extern const std::string_view aboutText;

inline constexpr const char* windowTitle = "Simulador Linguagem Funcional - Untyped Korvi";

// Pane titles and labels.
inline constexpr const char* syntaxTitle = "Sintaxe:";
inline constexpr const char* programTitle = "Programa:";
inline constexpr const char* executionTitle = "Execução:";
inline constexpr const char* treeTitle = "Árvore:";
inline constexpr const char* maxStepLabel = "Passo máximo";
inline constexpr const char* mouseHelp =
    "Mouse1: arrastar     Mouse2:zoom padrão    Mouse3:enquadra";
inline constexpr const char* wheelHelp =
    "Mouse roda: +/- zoom     Enter: passo     Backspace: retorna";

// Buttons and toggles.
inline constexpr const char* loadSeqText = "Carrega (seq.)";
inline constexpr const char* loadParText = "Carrega (par.)";
inline constexpr const char* showTreeText = "Mostrar árvore";
inline constexpr const char* showBnfText = "Mostrar BNF";
inline constexpr const char* runForwardText = "     >>     ";
inline constexpr const char* stepForwardText = "     >     ";
inline constexpr const char* stepBackText = "     <     ";
inline constexpr const char* runBackText = "     <<     ";
inline constexpr const char* exportPdfText = " Exporta árvore (PDF) ";

// The step label: the prefix of "Passo n/max".
inline constexpr const char* stepPrefix = "Passo ";

// The execution view with no current term.
inline constexpr const char* malformedText = "Programa mal-formado";

// File dialogs: titles and the buttons of the choosers.
inline constexpr const char* openTitle = "Abrir arquivo";
inline constexpr const char* saveTitle = "Salvar arquivo";
inline constexpr const char* savePdfTitle = "Salvar árvore como PDF";
inline constexpr const char* cancelText = "Cancela";
inline constexpr const char* openText = "Abre";
inline constexpr const char* saveText = "Salva";

// Messages of the file operations.
inline constexpr const char* cannotReadText = "Não foi possível ler arquivo";
inline constexpr const char* cannotWriteText = "Não foi possível escrever no arquivo";

}  // namespace korvi
