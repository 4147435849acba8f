#pragma once
// Installation of the program on a workstation. On the first start the user chooses a local
// installation (data in the program folder) or a network one (data in a shared folder, into which
// the network files are copied when none of them is there yet); the choice is recorded in
// section "Instalacion" of the main settings file. Later starts only read it back.
//
//   ClsConfInstalacion inst;
//   inst.AgregarArchivosRed(carpetaPrograma + "/PAZ83W05.MDB");
//   inst.AgregarArchivosRed(carpetaPrograma + "/PAZ83N05.MDB");
//   inst.StrFicheroINI = carpetaPrograma + "/PAZ83_2005.INI";
//   if (!inst.booCompletarInstalacion()) fail;
//   carpetaTrabajo = inst.strCarpetaTrabajo();
#include <QString>
#include <QStringList>

namespace PAZ83 {

class ClsConfInstalacion {
public:
    // The main settings file.
    QString StrFicheroINI;

    // False once a network file was found already in the chosen folder (another workstation
    // installed first).
    bool booPrimerPuesto() const { return m_booPrimerPuesto; }
    // Read from the settings file at every call.
    bool booPrimeraVez() const;
    QString strTipoInstalacion() const;
    // The program folder for a local installation, else "CarpetaRed" as it was recorded.
    QString strCarpetaTrabajo() const;

    // A file of the program folder that a network installation places in the shared folder.
    void AgregarArchivosRed(const QString& p_strArchivo);
    // Asks and records the installation on a first start; true at once on any other.
    bool booCompletarInstalacion();

private:
    // Copies the network files missing in the folder: all of them or, after a failure, none.
    bool booInstalarArchivosRed(const QString& strCarpeta);
    QString strLeer(const QString& strClave, const QString& strDefecto) const;
    // Writes a key of section "Instalacion"; false, the reason shown, when it cannot.
    bool booEscribir(const QString& strClave, const QString& strValor) const;

    QStringList m_lstArchivosRed;
    bool m_booPrimerPuesto = true;
};

} // namespace PAZ83
