#pragma once
// Registers the system forms of this folder with the main menu, the error
// reactions and the main window's automatic backup.
void AksesuarFormlariniKaydet();

class TZtDBResDosya;
// The attached-files store of the main window, bound to the session's year database.
TZtDBResDosya& AnaDosyaDeposu();
