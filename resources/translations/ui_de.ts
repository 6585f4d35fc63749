<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Show session debug</source>
        <translation>Sitzungsdebug anzeigen</translation>
    </message>
    <message>
        <source>Show style view</source>
        <translation>Stilansicht anzeigen</translation>
    </message>
    <message>
        <source>Show XMPP debug console</source>
        <translation>XMPP-Debugkonsole anzeigen</translation>
    </message>
    <message>
        <source>Crash client</source>
        <translation>Client abstürzen lassen</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>This program uses the Qt toolkit, %1, under the GNU Lesser General Public License version 3.</source>
        <translation>Dieses Programm verwendet das Qt-Toolkit, %1, unter der GNU Lesser General Public License Version 3.</translation>
    </message>
    <message>
        <source>GNU Lesser General Public License</source>
        <translation>GNU Lesser General Public License</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ActiveCommsList</name>
    <message>
        <source>Calling…</source>
        <translation>Anruf wird aufgebaut…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>Klingelt</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Gehalten</translation>
    </message>
    <message>
        <source>Active · %1</source>
        <translation>Aktiv · %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Vermitteln</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parken</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Initialization Error</source>
        <comment>ERROR TITLE for Initialization of the application failed!</comment>
        <translation>Initialisierungsfehler</translation>
    </message>
    <message>
        <source>Initialization of the application failed!</source>
        <comment>ERROR DESCRIPTION Initialization of the application failed!</comment>
        <translation>Die Initialisierung der Anwendung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>New Mandatory Version Available</source>
        <translation>Neue Pflichtversion verfügbar</translation>
    </message>
    <message>
        <source>New mandatory version available. You have to update in order to continue using the application.</source>
        <translation>Eine neue Pflichtversion ist verfügbar. Sie müssen aktualisieren, um die Anwendung weiter zu verwenden.</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>New version available, would you like to upgrade now?</source>
        <translation>Eine neue Version ist verfügbar. Möchten Sie jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>A new version is available and must be installed to proceed. Select OK to shut down %1 and download the new version. After the download is complete, please install the new version.</source>
        <translation>Eine neue Version ist verfügbar und muss installiert werden, um fortzufahren. Wählen Sie „OK“, um %1 zu beenden und die neue Version herunterzuladen. Installieren Sie die neue Version nach Abschluss des Downloads.</translation>
    </message>
    <message>
        <source>Error Downloading New Version</source>
        <comment>ERROR TITLE for Failed to launch default web browser with the following address: %1</comment>
        <translation>Fehler beim Herunterladen der neuen Version</translation>
    </message>
    <message>
        <source>E911 Disclosure</source>
        <translation>Hinweis zu Notrufen (E911)</translation>
    </message>
    <message>
        <source>WARNING: Do not use your soft phone to dial 911 except from your registered physical location. Use at a location other than the registered physical location may route 911 calls to an incorrect 911 dispatch center, potentially delaying or preventing emergency services. It is recommended that you maintain alternative access to 911 services.</source>
        <translation>WARNUNG: Wählen Sie die 911 mit Ihrem Softphone nur von Ihrem registrierten Standort aus. Bei Verwendung an einem anderen als dem registrierten Standort können Notrufe an die falsche Notrufzentrale geleitet werden, wodurch Notdienste verzögert oder verhindert werden können. Es wird empfohlen, einen alternativen Zugang zu Notrufdiensten bereitzuhalten.</translation>
    </message>
    <message>
        <source>Extension configuration data lost, please go to Options to re-configure.</source>
        <comment>ERROR DESCRIPTION Extension configuration data lost, please go to Options to re-configure.</comment>
        <translation>Die Konfigurationsdaten der Erweiterungen sind verloren gegangen. Bitte konfigurieren Sie sie unter „Optionen“ neu.</translation>
    </message>
    <message>
        <source>Chat history lost, due to &quot;key storage&quot; corruption.</source>
        <comment>ERROR DESCRIPTION Chat history lost, due to &quot;key storage&quot; corruption.</comment>
        <translation>Der Chatverlauf ist verloren gegangen, weil der Schlüsselspeicher beschädigt ist.</translation>
    </message>
    <message>
        <source>Saved options lost, please re-configure.</source>
        <comment>ERROR DESCRIPTION Saved options lost, please re-configure.</comment>
        <translation>Die gespeicherten Optionen sind verloren gegangen. Bitte konfigurieren Sie sie neu.</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will logout. Please sign in again and if the problem persists contact your system administrator.</source>
        <translation>Der Client konnte keine Inhalte anzeigen und meldet sich ab. Bitte melden Sie sich erneut an. Wenden Sie sich an Ihren Systemadministrator, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will exit. Restart the client and if the problem persists contact your system administrator.</source>
        <translation>Der Client konnte keine Inhalte anzeigen und wird beendet. Starten Sie den Client neu. Wenden Sie sich an Ihren Systemadministrator, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>Unable to Show Content</source>
        <translation>Inhalt kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation>Der Client kann keine Verbindung zum Server herstellen. Überprüfen Sie Ihre Internetverbindung. Wenden Sie sich an Ihren Dienstanbieter, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>Invalid User</source>
        <comment>ERROR TITLE for Authentication failed</comment>
        <translation>Ungültiger Benutzer</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION Authentication failed</comment>
        <translation>Authentifizierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation>Die Verbindung zum Server ist fehlgeschlagen. Versuchen Sie es später erneut. Wenden Sie sich an Ihren Dienstanbieter, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>Failed to retrieve configuration</source>
        <comment>ERROR TITLE for This device is not properly registered. Please contact your system administrator.</comment>
        <translation>Konfiguration konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR DESCRIPTION This device is not properly registered. Please contact your system administrator.</comment>
        <translation>Dieses Gerät ist nicht ordnungsgemäß registriert. Bitte wenden Sie sich an Ihren Systemadministrator.</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <comment>ERROR TITLE for Configuration error, please contact your service provider.</comment>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Configuration error, please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Configuration error, please contact your service provider.</comment>
        <translation>Konfigurationsfehler. Bitte wenden Sie sich an Ihren Dienstanbieter.</translation>
    </message>
    <message>
        <source>Forced Logout</source>
        <translation>Erzwungene Abmeldung</translation>
    </message>
    <message>
        <source>You have been signed out due to signing in from another %1 client.</source>
        <translation>Sie wurden abgemeldet, weil Sie sich an einem anderen %1-Client angemeldet haben.</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <comment>ERROR TITLE for You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <source>You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</source>
        <comment>ERROR DESCRIPTION You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation>Sie wurden abgemeldet. Entweder haben sich Ihre Anmeldedaten geändert oder es ist ein Serverfehler aufgetreten. Melden Sie sich erneut an oder wenden Sie sich an Ihren Dienstanbieter, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>%1 Connectivity</source>
        <comment>%1 is HTTP or HTTPS</comment>
        <translation>%1-Konnektivität</translation>
    </message>
    <message>
        <source>Secured %1 proxy was detected during %1 connectivity test. Ask system administrator for valid credentials in order to access the network. If credentials are not provided, some of the application&apos;s features may be unavailable.</source>
        <comment>%1 is HTTP or HTTPS</comment>
        <translation>Beim %1-Konnektivitätstest wurde ein gesicherter %1-Proxy erkannt. Fragen Sie Ihren Systemadministrator nach gültigen Anmeldedaten für den Netzwerkzugang. Ohne Anmeldedaten sind einige Funktionen der Anwendung möglicherweise nicht verfügbar.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]

Options:
  %2  Run as a meeting-room device: one full-screen window signed in as the
                     room&apos;s account (the setup wizard comes first until the room is set up).
  %3 Start without crash reporting.
  %4&lt;link&gt;      Open a link of the program&apos;s URL scheme (Base64 payload).
  %5             Show this help and quit.
</source>
        <translation>Aufruf: %1 [Optionen]

Optionen:
  %2  Als Besprechungsraumgerät ausführen: ein Vollbildfenster, angemeldet mit dem
                     Konto des Raums (bis der Raum eingerichtet ist, erscheint zuerst der Einrichtungsassistent).
  %3 Ohne Absturzberichte starten.
  %4&lt;link&gt;      Einen Link des URL-Schemas des Programms öffnen (Base64-Nutzdaten).
  %5             Diese Hilfe anzeigen und beenden.
</translation>
    </message>
    <message>
        <source>Invalid Server Address</source>
        <comment>ERROR TITLE for The server address is not valid.</comment>
        <translation>Ungültige Serveradresse</translation>
    </message>
    <message>
        <source>The server address is not valid. Enter a host name or an http(s) address of the server, or leave the field empty for the default server.</source>
        <comment>ERROR DESCRIPTION The server address is not valid.</comment>
        <translation>Die Serveradresse ist ungültig. Geben Sie einen Hostnamen oder eine http(s)-Adresse des Servers ein, oder lassen Sie das Feld für den Standardserver leer.</translation>
    </message>
    <message>
        <source>%1 cannot write its log files to %2, so it runs without a log.</source>
        <translation>%1 kann seine Protokolldateien nicht in %2 schreiben und läuft daher ohne Protokoll.</translation>
    </message>
    <message>
        <source>No Notification Area</source>
        <translation>Kein Infobereich</translation>
    </message>
    <message>
        <source>This desktop has no notification area, so %1 shows no icon there. It keeps running without a window: start %1 again to bring its window back.</source>
        <translation>Dieser Desktop hat keinen Infobereich, daher zeigt %1 dort kein Symbol. Das Programm läuft ohne Fenster weiter: Starten Sie %1 erneut, um sein Fenster zurückzuholen.</translation>
    </message>
</context>
<context>
    <name>BlfContainer</name>
    <message>
        <source>Team Telephony</source>
        <translation>Team-Telefonie</translation>
    </message>
</context>
<context>
    <name>BlfRow</name>
    <message>
        <source>%1 is calling</source>
        <translation>%1 ruft an</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>Klingelt</translation>
    </message>
    <message>
        <source>Pick Up</source>
        <translation>Heranholen</translation>
    </message>
</context>
<context>
    <name>CRCommunicationView</name>
    <message>
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Gehalten: %1</translation>
    </message>
    <message>
        <source>Incoming call: %1</source>
        <translation>Eingehender Anruf: %1</translation>
    </message>
    <message>
        <source>Answering puts the current call on hold.</source>
        <translation>Wenn Sie annehmen, wird der aktuelle Anruf gehalten.</translation>
    </message>
</context>
<context>
    <name>CRDialpad</name>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Enter a number or a name</source>
        <translation>Nummer oder Namen eingeben</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>No one found</source>
        <translation>Niemand gefunden</translation>
    </message>
</context>
<context>
    <name>CRMainView</name>
    <message>
        <source>Reconnecting...</source>
        <translation>Verbindung wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>The room could not sign in to its calendar, so its meetings are not shown. Please contact your administrator.</source>
        <translation>Der Raum konnte sich nicht an seinem Kalender anmelden, daher werden seine Besprechungen nicht angezeigt. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
</context>
<context>
    <name>CRMeetingList</name>
    <message>
        <source>Today&apos;s meetings</source>
        <translation>Heutige Besprechungen</translation>
    </message>
    <message>
        <source>Nothing is booked in this room today.</source>
        <translation>Für diesen Raum ist heute nichts gebucht.</translation>
    </message>
    <message>
        <source>%1, access code %2</source>
        <translation>%1, Zugangscode %2</translation>
    </message>
    <message>
        <source>Touch to join</source>
        <translation>Zum Teilnehmen berühren</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Jetzt: %1</translation>
    </message>
</context>
<context>
    <name>CRSetup</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Room calendar</source>
        <translation>Raumkalender</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Session behavior</source>
        <translation>Sitzungsverhalten</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig stellen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finishing the calendar connection...</source>
        <translation>Kalenderverbindung wird abgeschlossen...</translation>
    </message>
    <message>
        <source>The room&apos;s calendars could not be loaded.</source>
        <translation>Die Kalender des Raums konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Connect again</source>
        <translation>Erneut verbinden</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarAuthView</name>
    <message>
        <source>Sign in to the calendar</source>
        <translation>Am Kalender anmelden</translation>
    </message>
    <message>
        <source>The Microsoft Exchange account whose calendars hold the room&apos;s meetings.</source>
        <translation>Das Microsoft Exchange-Konto, dessen Kalender die Besprechungen des Raums enthalten.</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Looking for the server...</source>
        <translation>Server wird gesucht...</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Verbunden.</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarSelectionView</name>
    <message>
        <source>Choose the room&apos;s calendar</source>
        <translation>Kalender des Raums auswählen</translation>
    </message>
    <message>
        <source>Connect with a calendar first.</source>
        <translation>Verbinden Sie zuerst einen Kalender.</translation>
    </message>
</context>
<context>
    <name>CRSetupConnectWithCalendarView</name>
    <message>
        <source>Connect with a calendar</source>
        <translation>Mit einem Kalender verbinden</translation>
    </message>
    <message>
        <source>With a calendar the room shows its meetings and joins them with one touch.</source>
        <translation>Mit einem Kalender zeigt der Raum seine Besprechungen an und nimmt mit einer Berührung daran teil.</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>Kein Kalender</translation>
    </message>
    <message>
        <source>Microsoft Exchange</source>
        <translation>Microsoft Exchange</translation>
    </message>
    <message>
        <source>Connected. Next chooses the room&apos;s calendar.</source>
        <translation>Verbunden. Mit „Weiter“ wählen Sie den Kalender des Raums.</translation>
    </message>
</context>
<context>
    <name>CRSetupEulaView</name>
    <message>
        <source>License agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>The license agreement could not be loaded. It is available from your administrator.</source>
        <translation>Die Lizenzvereinbarung konnte nicht geladen werden. Sie erhalten sie bei Ihrem Administrator.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
</context>
<context>
    <name>CRSetupExitView</name>
    <message>
        <source>The room is ready</source>
        <translation>Der Raum ist bereit</translation>
    </message>
    <message>
        <source>Press Finish to start the room.</source>
        <translation>Klicken Sie auf „Fertig stellen“, um den Raum zu starten.</translation>
    </message>
</context>
<context>
    <name>CRSetupLanguageView</name>
    <message>
        <source>Choose the language</source>
        <translation>Sprache auswählen</translation>
    </message>
</context>
<context>
    <name>CRSetupSessionBehaviorView</name>
    <message>
        <source>Session behavior</source>
        <translation>Sitzungsverhalten</translation>
    </message>
    <message>
        <source>Answer incoming calls automatically</source>
        <translation>Eingehende Anrufe automatisch annehmen</translation>
    </message>
    <message>
        <source>End the meeting when the last participant leaves</source>
        <translation>Besprechung beenden, wenn der letzte Teilnehmer sie verlässt</translation>
    </message>
</context>
<context>
    <name>CRSetupSigninView</name>
    <message>
        <source>Sign in with the room&apos;s account</source>
        <translation>Mit dem Konto des Raums anmelden</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Server (leave empty for the default)</source>
        <translation>Server (für Standard leer lassen)</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Group Call (%1)</source>
        <translation>Gruppenanruf (%1)</translation>
    </message>
    <message>
        <source>Group Call</source>
        <translation>Gruppenanruf</translation>
    </message>
    <message>
        <source>Executive Call (%1)</source>
        <translation>Chefanruf (%1)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Auto-accepted in %1</source>
        <translation>Automatisch angenommen in %1</translation>
    </message>
    <message>
        <source>Incoming video call, %1</source>
        <translation>Eingehender Videoanruf, %1</translation>
    </message>
    <message>
        <source>Incoming call, %1</source>
        <translation>Eingehender Anruf, %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>Mit Video annehmen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Answer with audio only</source>
        <translation>Nur mit Audio annehmen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>CallDebugInfoWebRTC</name>
    <message>
        <source>Video (Sent) statistics</source>
        <translation>Video-Statistik (gesendet)</translation>
    </message>
    <message>
        <source>Video (Recv) statistics</source>
        <translation>Video-Statistik (empfangen)</translation>
    </message>
    <message>
        <source>Audio statistics</source>
        <translation>Audio-Statistik</translation>
    </message>
    <message>
        <source>Audio modes</source>
        <translation>Audiomodi</translation>
    </message>
    <message>
        <source>Mouse-over modes in Audio statistics to see descriptions</source>
        <translation>Zeigen Sie in der Audio-Statistik mit der Maus auf einen Modus, um seine Beschreibung zu sehen</translation>
    </message>
    <message>
        <source>0 to disable.</source>
        <translation>0 zum Deaktivieren.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Decode Timing</source>
        <translation>Decodier-Timing</translation>
    </message>
    <message>
        <source>Audio Codecs</source>
        <translation>Audio-Codecs</translation>
    </message>
    <message>
        <source>Received video stream statistics</source>
        <translation>Statistik des empfangenen Videostreams</translation>
    </message>
    <message>
        <source>Sent video stream statistics</source>
        <translation>Statistik des gesendeten Videostreams</translation>
    </message>
</context>
<context>
    <name>CallView</name>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastenfeld</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Add to Call</source>
        <translation>Zum Anruf hinzufügen</translation>
    </message>
    <message>
        <source>Transfer Call To</source>
        <translation>Anruf vermitteln an</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Vermitteln</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung läuft</translation>
    </message>
    <message>
        <source>Recording paused</source>
        <translation>Aufzeichnung angehalten</translation>
    </message>
    <message>
        <source>Park Call At</source>
        <translation>Anruf parken bei</translation>
    </message>
    <message>
        <source>Extension or name; Enter parks the call at your own extension</source>
        <translation>Durchwahl oder Name; mit der Eingabetaste parken Sie den Anruf auf Ihrer eigenen Durchwahl</translation>
    </message>
    <message>
        <source>Name or number</source>
        <translation>Name oder Nummer</translation>
    </message>
    <message>
        <source>Complete Transfer</source>
        <translation>Vermittlung abschließen</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parken</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Unmute Speaker</source>
        <translation>Lautsprecher einschalten</translation>
    </message>
    <message>
        <source>Mute Speaker</source>
        <translation>Lautsprecher stumm schalten</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <source>Incoming file transfer</source>
        <translation>Eingehende Dateiübertragung</translation>
    </message>
    <message>
        <source>Group Chat (%1)</source>
        <translation>Gruppenchat (%1)</translation>
    </message>
    <message>
        <source>New message from %1, %2</source>
        <translation>Neue Nachricht von %1, %2</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Chat öffnen</translation>
    </message>
    <message>
        <source>Click to view shared content.</source>
        <translation>Klicken Sie, um die freigegebenen Inhalte anzuzeigen.</translation>
    </message>
    <message>
        <source>My Room (%1)</source>
        <translation>Mein Raum (%1)</translation>
    </message>
</context>
<context>
    <name>ChatPane</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Scroll down to see new messages</source>
        <translation>Nach unten scrollen, um neue Nachrichten zu sehen</translation>
    </message>
</context>
<context>
    <name>ChatroomPassword</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>CommunicationTab</name>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
</context>
<context>
    <name>CommunicationUi</name>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>Invite to Room</source>
        <translation>In Raum einladen</translation>
    </message>
    <message>
        <source>Hide Hub</source>
        <translation>Hub ausblenden</translation>
    </message>
    <message>
        <source>End Participant&apos;s Share</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>Freigabe des Teilnehmers beenden</translation>
    </message>
</context>
<context>
    <name>ConfigureRoomDialog</name>
    <message>
        <source>Edit Room</source>
        <translation>Raum bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>Privater Raum</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>Öffentlicher Raum</translation>
    </message>
    <message>
        <source>Enable History</source>
        <translation>Verlauf aktivieren</translation>
    </message>
    <message>
        <source>Remove participants from room:</source>
        <translation>Teilnehmer aus dem Raum entfernen:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>Kennwort (optional)</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Kein Kennwort</translation>
    </message>
</context>
<context>
    <name>ConfirmRoomDeletion</name>
    <message>
        <source>Delete Room?</source>
        <translation>Raum löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ?</source>
        <translation>Möchten Sie wirklich löschen?</translation>
    </message>
    <message>
        <source>Always ask before deleting room</source>
        <translation>Vor dem Löschen eines Raums immer fragen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConfirmTeamTelephonyWindowClose</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Always ask before closing the TeamTelephony window</source>
        <translation>Vor dem Schließen des Team-Telefonie-Fensters immer fragen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ConnectorRow</name>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Verbunden: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>Herstellername: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <source>New Contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>Your profile</source>
        <translation>Ihr Profil</translation>
    </message>
    <message>
        <source>Your contact list cannot be changed</source>
        <translation>Ihre Kontaktliste kann nicht geändert werden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ContactCardFooter</name>
    <message>
        <source>Import from Directory</source>
        <translation>Aus Verzeichnis importieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>No contacts match your search</source>
        <translation>Keine Kontakte entsprechen Ihrer Suche</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>Noch keine Kontakte</translation>
    </message>
    <message>
        <source>Type a name above to find people in the directory and add them.</source>
        <translation>Geben Sie oben einen Namen ein, um Personen im Verzeichnis zu finden und hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>ContactMouseOver</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefon: %1</translation>
    </message>
    <message>
        <source>IM: %1</source>
        <translation>Chat: %1</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Transfer Now</source>
        <translation>Jetzt vermitteln</translation>
    </message>
    <message>
        <source>Talk First</source>
        <translation>Erst sprechen</translation>
    </message>
</context>
<context>
    <name>Dialogs::ConfigureRoom</name>
    <message>
        <source>If you enable the history anyone joining this room will see the last %1 messages sent</source>
        <translation>Wenn Sie den Verlauf aktivieren, sieht jeder, der diesem Raum beitritt, die letzten %1 gesendeten Nachrichten</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>Raum erstellen</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Raum bearbeiten</translation>
    </message>
    <message>
        <source>Room Changed to Private Room</source>
        <translation>Raum in privaten Raum geändert</translation>
    </message>
    <message>
        <source>Chat room changed to private room, re-invite members to chat room.</source>
        <translation>Der Chatraum wurde in einen privaten Raum geändert. Laden Sie die Mitglieder erneut in den Chatraum ein.</translation>
    </message>
</context>
<context>
    <name>Dialogs::DeleteRoomDialog</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Möchten Sie %1 wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>Dialogs::LocationPublish</name>
    <message>
        <source>Location to be published: %1  %2</source>
        <translation>Zu veröffentlichender Standort: %1  %2</translation>
    </message>
    <message>
        <source>Use automatic location: %1  %2</source>
        <translation>Automatischen Standort verwenden: %1  %2</translation>
    </message>
    <message>
        <source>Location to be published is not set</source>
        <translation>Es ist kein zu veröffentlichender Standort festgelegt</translation>
    </message>
    <message>
        <source>No Time</source>
        <translation>Keine Zeit</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Vorgeschlagene Zeiten</translation>
    </message>
    <message>
        <source> (Computer time)</source>
        <translation> (Computerzeit)</translation>
    </message>
    <message>
        <source> (Automatic time)</source>
        <translation> (Automatische Zeit)</translation>
    </message>
    <message>
        <source> (Last used)</source>
        <translation> (Zuletzt verwendet)</translation>
    </message>
</context>
<context>
    <name>Dialogs::MessageWindow</name>
    <message>
        <source>Never ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>Dialogs::PasswordChangeNotification</name>
    <message>
        <source>Check Password</source>
        <translation>Kennwort überprüfen</translation>
    </message>
    <message>
        <source>Cannot be Empty</source>
        <translation>Darf nicht leer sein</translation>
    </message>
    <message>
        <source>The password has been changed successfully.</source>
        <translation>Das Kennwort wurde erfolgreich geändert.</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <comment>ERROR</comment>
        <translation>Fehlercode:</translation>
    </message>
    <message>
        <source>Password update failed</source>
        <comment>ERROR</comment>
        <translation>Kennwortänderung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update Password</source>
        <translation>Kennwort ändern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt ändern</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sending request, please wait...</source>
        <translation>Anfrage wird gesendet, bitte warten...</translation>
    </message>
    <message>
        <source>Password update failed. Please check your network connection.</source>
        <comment>ERROR</comment>
        <translation>Kennwortänderung fehlgeschlagen. Bitte überprüfen Sie Ihre Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Kennwort vergessen?</translation>
    </message>
</context>
<context>
    <name>Dialogs::SimpleCredentialsDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Dialogs::TeamTelephonyCloseDialog</name>
    <message>
        <source>By closing this window, you will no longer be able to receive team call status updates. To open the window again, go to %1 &gt; Team Telephony.

Are you sure you want to close the window?</source>
        <translation>Wenn Sie dieses Fenster schließen, erhalten Sie keine Statusaktualisierungen zu Teamanrufen mehr. Um das Fenster wieder zu öffnen, wählen Sie %1 &gt; Team-Telefonie.

Möchten Sie das Fenster wirklich schließen?</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Click to close this notification</source>
        <translation>Klicken, um diese Benachrichtigung zu schließen</translation>
    </message>
</context>
<context>
    <name>FileTransferDelegate</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>%1 (guest) requests to join your room.</source>
        <translation>%1 (Gast) möchte Ihrem Raum beitreten.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>HistorySelection</name>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>All History</source>
        <translation>Gesamter Verlauf</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Verlauf löschen</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>No history yet</source>
        <translation>Noch kein Verlauf</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
</context>
<context>
    <name>HubPane</name>
    <message>
        <source>The hub is not available while the connection to the service is restored.</source>
        <translation>Der Hub ist nicht verfügbar, während die Verbindung zum Dienst wiederhergestellt wird.</translation>
    </message>
    <message>
        <source>The hub could not be loaded.</source>
        <translation>Der Hub konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>InfoMessageDelegate</name>
    <message>
        <source>Read more...</source>
        <translation>Weiterlesen...</translation>
    </message>
</context>
<context>
    <name>LeftPane</name>
    <message>
        <source>My Room</source>
        <translation>Mein Raum</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>Anrufeinstellungen</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Räume</translation>
    </message>
</context>
<context>
    <name>LocationPublishDialog</name>
    <message>
        <source>My Location</source>
        <translation>Mein Standort</translation>
    </message>
    <message>
        <source>Your location is automatically determined when a location change is detected. You can choose to publish the automatically determined location or manually set the location description and time zone.</source>
        <translation>Ihr Standort wird automatisch ermittelt, wenn eine Standortänderung erkannt wird. Sie können den automatisch ermittelten Standort veröffentlichen oder die Standortbeschreibung und Zeitzone manuell festlegen.</translation>
    </message>
    <message>
        <source>Use auto location</source>
        <translation>Automatischen Standort verwenden</translation>
    </message>
    <message>
        <source>Use manual location</source>
        <translation>Manuellen Standort verwenden</translation>
    </message>
    <message>
        <source>Set Location</source>
        <translation>Standort festlegen</translation>
    </message>
    <message>
        <source>Adjust for Daylight Savings Time (DST)</source>
        <translation>An Sommerzeit anpassen</translation>
    </message>
    <message>
        <source>Always ask before publishing new location information</source>
        <translation>Vor dem Veröffentlichen neuer Standortinformationen immer fragen</translation>
    </message>
    <message>
        <source>Publish Location</source>
        <translation>Standort veröffentlichen</translation>
    </message>
    <message>
        <source>No Location</source>
        <translation>Kein Standort</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Checking the network…</source>
        <translation>Netzwerk wird geprüft…</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Anmeldung läuft…</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Signing out…</source>
        <translation>Abmeldung läuft…</translation>
    </message>
    <message>
        <source>Sign in to your account</source>
        <translation>Bei Ihrem Konto anmelden</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Kennwort speichern</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Automatisch anmelden</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Kennwort vergessen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>LogsUploaderDialog</name>
    <message>
        <source>Log upload is in progress.</source>
        <translation>Protokolle werden hochgeladen.</translation>
    </message>
    <message>
        <source>Logs successfully uploaded.</source>
        <translation>Protokolle erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>Log upload failed.</source>
        <translation>Hochladen der Protokolle fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Upload logs</source>
        <translation>Protokolle hochladen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Describe the problem:</source>
        <translation>Beschreiben Sie das Problem:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Search or dial</source>
        <translation>Suchen oder wählen</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Anrufverlauf</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chatverlauf</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>%1 anrufen</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Räume</translation>
    </message>
    <message>
        <source>Web Links</source>
        <translation>Weblinks</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>You have no rooms.</source>
        <translation>Sie haben keine Räume.</translation>
    </message>
    <message>
        <source>The hub is not available.</source>
        <translation>Der Hub ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Suche löschen</translation>
    </message>
</context>
<context>
    <name>MediaEngineConfigurator</name>
    <message>
        <source>My Recording Files</source>
        <translation>Meine Aufnahmen</translation>
    </message>
</context>
<context>
    <name>MessageInput</name>
    <message>
        <source>Type a message</source>
        <translation>Nachricht eingeben</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1 schreibt: %2</translation>
    </message>
    <message>
        <source>You said: %1</source>
        <translation>Sie haben geschrieben: %1</translation>
    </message>
    <message>
        <source>%1 sends you the file %2</source>
        <translation>%1 sendet Ihnen die Datei %2</translation>
    </message>
    <message>
        <source>Smileys</source>
        <translation>Smileys</translation>
    </message>
</context>
<context>
    <name>ModeInput</name>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>Models::Chat::ChatInfoModel</name>
    <message>
        <source>In chat: %1</source>
        <translation>Im Chat: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 joined chat. %2</source>
        <translation>%1 ist dem Chat beigetreten. %2</translation>
    </message>
    <message>
        <source>%1 requested to join your room, and was declined. %2</source>
        <translation>%1 wollte Ihrem Raum beitreten und wurde abgelehnt. %2</translation>
    </message>
    <message>
        <source>%1 left the room. %2</source>
        <translation>%1 hat den Raum verlassen. %2</translation>
    </message>
    <message>
        <source>%1 was dismissed. %2</source>
        <translation>%1 wurde entfernt. %2</translation>
    </message>
    <message>
        <source>%1 left chat. %2</source>
        <translation>%1 hat den Chat verlassen. %2</translation>
    </message>
    <message>
        <source>%1 is requesting to join your room. %2</source>
        <translation>%1 möchte Ihrem Raum beitreten. %2</translation>
    </message>
    <message>
        <source>%1 joined your room. %2</source>
        <translation>%1 ist Ihrem Raum beigetreten. %2</translation>
    </message>
    <message>
        <source>Your sharing was stopped.</source>
        <translation>Ihre Freigabe wurde beendet.</translation>
    </message>
    <message>
        <source>%1 stopped sharing. %2</source>
        <translation>%1 hat die Freigabe beendet. %2</translation>
    </message>
    <message>
        <source>%1 started sharing. %2</source>
        <translation>%1 hat eine Freigabe gestartet. %2</translation>
    </message>
    <message>
        <source>Drag and drop contacts from the contact list to add them as participants to this chat.</source>
        <translation>Ziehen Sie Kontakte aus der Kontaktliste hierher, um sie als Teilnehmer zu diesem Chat hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>Models::Chat::MessageModel</name>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message>
        <source>Received file %1 appears to be corrupted.</source>
        <comment>WARNING</comment>
        <translation>Die empfangene Datei %1 scheint beschädigt zu sein.</translation>
    </message>
    <message>
        <source>%1 tried to send a type of file that you are not allowed to receive.</source>
        <comment>ERROR</comment>
        <translation>%1 hat versucht, einen Dateityp zu senden, den Sie nicht empfangen dürfen.</translation>
    </message>
    <message>
        <source>You tried to send a file %1 that is being used by someone else.</source>
        <comment>ERROR</comment>
        <translation>Sie haben versucht, die Datei %1 zu senden, die von einer anderen Person verwendet wird.</translation>
    </message>
    <message>
        <source>Type of selected file(s) is not allowed to be sent.</source>
        <translation>Der Typ der ausgewählten Datei(en) darf nicht gesendet werden.</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 schreibt...</translation>
    </message>
    <message>
        <source>%1 are typing...</source>
        <translation>%1 schreiben...</translation>
    </message>
    <message>
        <source>Unable to Open File</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No program on this computer opens files of this type:

%1

Show it in its folder to open it with another program.</source>
        <translation>Kein Programm auf diesem Computer öffnet Dateien dieses Typs:

%1

Zeigen Sie die Datei im Ordner an, um sie mit einem anderen Programm zu öffnen.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>The file %1 is larger than the service accepts and was not sent.</source>
        <comment>ERROR</comment>
        <translation>Die Datei %1 ist größer, als der Dienst annimmt, und wurde nicht gesendet.</translation>
    </message>
</context>
<context>
    <name>Models::ConfRoomErrorInfoModel</name>
    <message>
        <source>All network-based features are unavailable. Check your network connection. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Alle netzwerkbasierten Funktionen sind nicht verfügbar. Überprüfen Sie Ihre Netzwerkverbindung. Wenden Sie sich an Ihren Administrator, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>Calls are currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Anrufe sind derzeit nicht verfügbar. Wenden Sie sich an Ihren Administrator, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>Chat is currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Der Chat ist derzeit nicht verfügbar. Wenden Sie sich an Ihren Administrator, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>Calls and chat are currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Anrufe und Chat sind derzeit nicht verfügbar. Wenden Sie sich an Ihren Administrator, wenn das Problem weiterhin besteht.</translation>
    </message>
</context>
<context>
    <name>Models::ErrorInfoModel</name>
    <message>
        <source>Please contact your service provider</source>
        <comment>ERROR DESCRIPTION Please contact your service provider</comment>
        <translation>Bitte wenden Sie sich an Ihren Dienstanbieter</translation>
    </message>
    <message>
        <source>You can update your credentials from the %1</source>
        <comment>ERROR DESCRIPTION You can update your credentials from the %1</comment>
        <translation>Sie können Ihre Anmeldedaten hier aktualisieren: %1</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>ERROR DESCRIPTION Options</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Network connection lost</source>
        <comment>ERROR TITLE for All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Netzwerkverbindung unterbrochen</translation>
    </message>
    <message>
        <source>All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Alle netzwerkbasierten Funktionen sind nicht verfügbar. Bitte überprüfen Sie Ihre Netzwerkverbindung. Wenden Sie sich an Ihren Dienstanbieter, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>Calls unavailable</source>
        <comment>ERROR TITLE for Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>Anrufe nicht verfügbar</translation>
    </message>
    <message>
        <source>Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>Anrufe sind nicht verfügbar. Bitte überprüfen Sie, ob Ihre Netzwerkverbindung Anrufe (SIP) zulässt. Wenden Sie sich an Ihren Dienstanbieter, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>Chat unavailable</source>
        <comment>ERROR TITLE for Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>Chat nicht verfügbar</translation>
    </message>
    <message>
        <source>Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>Der Chat ist nicht verfügbar. Bitte überprüfen Sie, ob Ihre Netzwerkverbindung Nachrichten (XMPP) zulässt. Wenden Sie sich an Ihren Dienstanbieter, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>Some events are unavailable</source>
        <comment>ERROR TITLE for Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Einige Funktionen sind nicht verfügbar</translation>
    </message>
    <message>
        <source>Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Anrufeinstellungen und Anrufe über das Telefon sind nicht verfügbar. Bitte überprüfen Sie Ihre Netzwerkverbindung. Wenden Sie sich an Ihren Dienstanbieter, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>Call from phone unavailable</source>
        <comment>ERROR TITLE for Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>Anruf über Telefon nicht verfügbar</translation>
    </message>
    <message>
        <source>Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>Anrufe über das Telefon sind nicht verfügbar. Bitte überprüfen Sie Ihre Netzwerkverbindung und ob Ihr Konto richtig eingerichtet ist. Wenden Sie sich an Ihren Dienstanbieter, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>Error retrieving history</source>
        <comment>ERROR TITLE for Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Fehler beim Abrufen des Verlaufs</translation>
    </message>
    <message>
        <source>Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Aktualisierte Anrufprotokolle können nicht abgerufen werden. Bitte überprüfen Sie Ihre Netzwerkverbindung. Wenden Sie sich an Ihren Dienstanbieter, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>Corporate directory credential error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Fehler bei den Anmeldedaten für das Unternehmensverzeichnis</translation>
    </message>
    <message>
        <source>Your LDAP credentials seem to be unavailable or invalid. %1.</source>
        <comment>ERROR DESCRIPTION Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Ihre LDAP-Anmeldedaten sind anscheinend nicht verfügbar oder ungültig. %1.</translation>
    </message>
    <message>
        <source>Emergency calls unavailable</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>Notrufe nicht verfügbar</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>Notrufe werden nicht unterstützt. Bitte verwenden Sie ein anderes Telefon.</translation>
    </message>
    <message>
        <source>Contact list version mismatch</source>
        <comment>ERROR TITLE for Contact list version mismatch - contact list is read only.</comment>
        <translation>Kontaktlistenversion stimmt nicht überein</translation>
    </message>
    <message>
        <source>Contact list version mismatch - contact list is read only.</source>
        <comment>ERROR DESCRIPTION Contact list version mismatch - contact list is read only.</comment>
        <translation>Die Version der Kontaktliste stimmt nicht überein – die Kontaktliste ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>No new communications allowed</source>
        <comment>ERROR TITLE for The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>Keine neuen Kommunikationen möglich</translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached. Please close some to open new ones.</source>
        <comment>ERROR DESCRIPTION The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>Die maximale Anzahl an Kommunikationsfenstern ist erreicht. Bitte schließen Sie einige, um neue zu öffnen.</translation>
    </message>
    <message>
        <source>Password expires soon</source>
        <comment>WARNING</comment>
        <translation>Kennwort läuft bald ab</translation>
    </message>
    <message>
        <source>Password has expired</source>
        <comment>WARNING</comment>
        <translation>Kennwort ist abgelaufen</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Fehler im Unternehmensverzeichnis (LDAP)</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE LDAP Network error</comment>
        <translation>Fehler im Unternehmensverzeichnis (LDAP)</translation>
    </message>
    <message>
        <source>Can not connect to LDAP server.</source>
        <comment>ERROR DESCRIPTION Can not connect to LDAP server.</comment>
        <translation>Verbindung zum LDAP-Server nicht möglich.</translation>
    </message>
    <message>
        <source>Outlook not detected</source>
        <comment>ERROR TITLE for There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>Outlook nicht gefunden</translation>
    </message>
    <message>
        <source>There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</source>
        <comment>ERROR DESCRIPTION There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>Microsoft Outlook wurde auf Ihrem System nicht gefunden. Wenn Outlook installiert ist, beenden Sie den Client und starten Sie ihn neu. Wenn Outlook nicht installiert ist, können Sie die Outlook-Funktionen unter %1 deaktivieren.</translation>
    </message>
    <message>
        <source>Outlook Plugin Error</source>
        <comment>ERROR TITLE for outlook plugin error</comment>
        <translation>Fehler im Outlook-Plug-in</translation>
    </message>
    <message>
        <source>There is a setup error in outlook plugin. Please re-install outlook plugin.</source>
        <comment>ERROR DESCRIPTION a help tip for resolving outlook plugin error</comment>
        <translation>Das Outlook-Plug-in ist fehlerhaft eingerichtet. Bitte installieren Sie das Outlook-Plug-in neu.</translation>
    </message>
    <message>
        <source>Chat from %1 closed unread: too many communications</source>
        <comment>ERROR TITLE for a chat the session limit closed</comment>
        <translation>Chat von %1 ungelesen geschlossen: zu viele Kommunikationen</translation>
    </message>
    <message numerus="yes">
        <source>Chats from %1 and %n other(s) closed unread: too many communications</source>
        <comment>ERROR TITLE for chats the session limit closed</comment>
        <translation>
            <numerusform>Chats von %1 und %n weiteren Person ungelesen geschlossen: zu viele Kommunikationen</numerusform>
            <numerusform>Chats von %1 und %n weiteren Personen ungelesen geschlossen: zu viele Kommunikationen</numerusform>
        </translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached, so these chats were closed before you read them. Their messages are kept: open the chat from Chat History once you have closed a communication window.

%1</source>
        <comment>ERROR DESCRIPTION for chats the session limit closed</comment>
        <translation>Die maximale Anzahl an Kommunikationsfenstern ist erreicht, daher wurden diese Chats geschlossen, bevor Sie sie gelesen haben. Ihre Nachrichten bleiben erhalten: Öffnen Sie den Chat über den Chatverlauf, sobald Sie ein Kommunikationsfenster geschlossen haben.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 more messages from %n people were not kept.</source>
        <comment>ERROR DESCRIPTION for held messages of closed chats that were dropped</comment>
        <translation>
            <numerusform>%1 weitere Nachrichten von %n Person wurden nicht behalten.</numerusform>
            <numerusform>%1 weitere Nachrichten von %n Personen wurden nicht behalten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::LeftPaneButtonsModel</name>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chatverlauf</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Anrufverlauf</translation>
    </message>
    <message>
        <source>Dialpad</source>
        <translation>Wähltastatur</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>Models::TimeLineTabsModel</name>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>VoiceMail</source>
        <translation>Voicemail</translation>
    </message>
</context>
<context>
    <name>Orq::Actions::Provider</name>
    <message>
        <source>Start Communication</source>
        <translation>Kommunikation starten</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <source>Call from Desk Phone</source>
        <translation>Über Tischtelefon anrufen</translation>
    </message>
    <message>
        <source>Share Desktop</source>
        <translation>Desktop freigeben</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Raum beitreten</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>In Mein Raum einladen</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>View Hub</source>
        <translation>Hub anzeigen</translation>
    </message>
    <message>
        <source>Hide Hub</source>
        <translation>Hub ausblenden</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>Telefonnummer kopieren</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Profil anzeigen</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Abonnement beenden</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>Kontakt entfernen</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parken</translation>
    </message>
    <message>
        <source>Send File</source>
        <translation>Datei senden</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>URL öffnen</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Geparkten Anruf abrufen</translation>
    </message>
    <message>
        <source>Retrieve Parked Call on Phone</source>
        <translation>Geparkten Anruf über Telefon abrufen</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>Anruf übernehmen</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>Testanruf</translation>
    </message>
    <message>
        <source>Copy Guest Join Link</source>
        <translation>Gast-Beitrittslink kopieren</translation>
    </message>
    <message>
        <source>Reset Guest Join Link</source>
        <translation>Gast-Beitrittslink zurücksetzen</translation>
    </message>
    <message>
        <source>Call Center</source>
        <translation>Callcenter</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>Anruf über Telefon annehmen</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>Hangout beitreten</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>Alle Anrufe beenden</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>Alle Chats beenden</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Vermitteln</translation>
    </message>
</context>
<context>
    <name>Orq::MediaEngine::WebRTC::CallDebugInfo</name>
    <message>
        <source>No call</source>
        <translation>Kein Anruf</translation>
    </message>
    <message>
        <source>The call has ended</source>
        <translation>Der Anruf wurde beendet</translation>
    </message>
</context>
<context>
    <name>Orq::Models::Groups</name>
    <message>
        <source>Other Contacts</source>
        <translation>Weitere Kontakte</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>Orq::Services::CalendarManager</name>
    <message>
        <source>Weekly planning</source>
        <translation>Wochenplanung</translation>
    </message>
    <message>
        <source>Harbour room (2nd floor)</source>
        <translation>Raum Hafen (2. OG)</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Designbesprechung</translation>
    </message>
    <message>
        <source>Customer call</source>
        <translation>Kundenanruf</translation>
    </message>
    <message>
        <source>No Exchange server was found for %1.</source>
        <translation>Für %1 wurde kein Exchange-Server gefunden.</translation>
    </message>
    <message>
        <source>The Exchange server refused the user name or password.</source>
        <translation>Der Exchange-Server hat den Benutzernamen oder das Kennwort abgelehnt.</translation>
    </message>
    <message>
        <source>The calendar account %1 no longer accepts the room&apos;s sign-in.</source>
        <translation>Das Kalenderkonto %1 akzeptiert die Anmeldung des Raums nicht mehr.</translation>
    </message>
    <message>
        <source>Summit room (5th floor)</source>
        <translation>Raum Gipfel (5. OG)</translation>
    </message>
    <message>
        <source>Board room</source>
        <translation>Vorstandszimmer</translation>
    </message>
</context>
<context>
    <name>Orq::Simulation::AddressVerification</name>
    <message>
        <source>Enter the street and house number.</source>
        <translation>Geben Sie Straße und Hausnummer ein.</translation>
    </message>
    <message>
        <source>The street address needs a house number.</source>
        <translation>Die Adresse muss eine Hausnummer enthalten.</translation>
    </message>
    <message>
        <source>Enter the city.</source>
        <translation>Geben Sie den Ort ein.</translation>
    </message>
    <message>
        <source>The postcode must have five digits.</source>
        <translation>Die Postleitzahl muss aus fünf Ziffern bestehen.</translation>
    </message>
    <message>
        <source>Your emergency address has been verified. You can return to the softphone.</source>
        <translation>Ihre Notrufadresse wurde überprüft. Sie können zum Softphone zurückkehren.</translation>
    </message>
    <message>
        <source>The verification has ended.</source>
        <translation>Die Überprüfung wurde beendet.</translation>
    </message>
    <message>
        <source>The address could not be verified: %1</source>
        <translation>Die Adresse konnte nicht überprüft werden: %1</translation>
    </message>
    <message>
        <source>Street and house number</source>
        <translation>Straße und Hausnummer</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Verify address</source>
        <translation>Adresse überprüfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Emergency Address</source>
        <translation>Notrufadresse</translation>
    </message>
</context>
<context>
    <name>OwnContactHeader</name>
    <message>
        <source>My Location</source>
        <translation>Mein Standort</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Keine Verbindung</translation>
    </message>
</context>
<context>
    <name>ParticipantList</name>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Joining...</source>
        <translation>Tritt bei...</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Spricht</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>Moderator</translation>
    </message>
</context>
<context>
    <name>PresenceChooser</name>
    <message>
        <source>Type a status message</source>
        <translation>Statusnachricht eingeben</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <source>The following users want to share availability information with you:</source>
        <translation>Die folgenden Benutzer möchten Verfügbarkeitsinformationen mit Ihnen teilen:</translation>
    </message>
    <message>
        <source>The following user wants to share availability information with you:</source>
        <translation>Der folgende Benutzer möchte Verfügbarkeitsinformationen mit Ihnen teilen:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>Providers::DefaultCallActionProvider</name>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>Über Telefon anrufen</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <source>Dialing Service</source>
        <translation>Wähldienst</translation>
    </message>
</context>
<context>
    <name>Providers::Factory</name>
    <message>
        <source>Error</source>
        <comment>ERROR TITLE for GENERIC ERROR when adding participants to group communication and exceeding maximum limit.</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Initiating group communication failed. You cannot select more than %1 contacts to start a group communication with. Check your selection and try again.</source>
        <translation>Die Gruppenkommunikation konnte nicht gestartet werden. Sie können nicht mehr als %1 Kontakte für eine Gruppenkommunikation auswählen. Überprüfen Sie Ihre Auswahl und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add any more contacts to your group communication.</source>
        <translation>Die Kontakte konnten nicht zur Kommunikation hinzugefügt werden. Sie können Ihrer Gruppenkommunikation keine weiteren Kontakte hinzufügen.</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add more than %1 contacts to your group communication. Check your selection and try again.</source>
        <translation>Die Kontakte konnten nicht zur Kommunikation hinzugefügt werden. Sie können Ihrer Gruppenkommunikation nicht mehr als %1 Kontakte hinzufügen. Überprüfen Sie Ihre Auswahl und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Confirm Share</source>
        <translation>Freigabe bestätigen</translation>
    </message>
    <message>
        <source>You have selected to start multiple shares. By selecting Yes you will stream your desktop in multiple communications. Note that ending one sharing session will not end all sharing session. Each session needs to be closed individually.</source>
        <translation>Sie möchten mehrere Freigaben starten. Wenn Sie „Ja“ wählen, wird Ihr Desktop in mehreren Kommunikationen übertragen. Beachten Sie, dass das Beenden einer Freigabe nicht alle Freigaben beendet. Jede Sitzung muss einzeln geschlossen werden.</translation>
    </message>
    <message>
        <source>Confirm Call</source>
        <translation>Anruf bestätigen</translation>
    </message>
    <message>
        <source>Starting a call will put ongoing call on hold. Continue?</source>
        <translation>Wenn Sie einen Anruf starten, wird der laufende Anruf gehalten. Fortfahren?</translation>
    </message>
    <message>
        <source>Contact Already Exists</source>
        <translation>Kontakt bereits vorhanden</translation>
    </message>
    <message>
        <source>This person is already in your contact list under display name %1</source>
        <translation>Diese Person ist bereits unter dem Anzeigenamen %1 in Ihrer Kontaktliste</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>Möchten Sie %1 wirklich aus Ihrer Kontaktliste entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 group from your list?</source>
        <translation>Möchten Sie die Gruppe %1 wirklich aus Ihrer Liste entfernen?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Gruppe entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Outlook integration</source>
        <translation>Outlook-Integration</translation>
    </message>
    <message>
        <source>If you have Outlook installed on your computer, you can allow the client to search your Outlook contacts and observe calendar events. To do this you need to allow %1 to access the information in Outlook.

You can change these settings later through the Extensions section in %2.
Allow? </source>
        <translation>Wenn Outlook auf Ihrem Computer installiert ist, können Sie dem Client erlauben, Ihre Outlook-Kontakte zu durchsuchen und Kalenderereignisse zu verfolgen. Dazu müssen Sie %1 den Zugriff auf die Informationen in Outlook erlauben.

Sie können diese Einstellungen später im Bereich „Erweiterungen“ unter %2 ändern.
Erlauben? </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>Providers::MenuActionProvider</name>
    <message>
        <source>&amp;About %1</source>
        <comment>In File/ and application_name/ menus, %1 is the application name</comment>
        <translation>Ü&amp;ber %1</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Call Ce&amp;nter</source>
        <comment>In Window/ menu</comment>
        <translation>C&amp;allcenter</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <comment>In Calls/ menu</comment>
        <translation>Eingehende Anrufe</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <comment>In Calls/ menu</comment>
        <translation>Ausgehende Anrufe</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>Anwendung öffnen</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>With %1</source>
        <comment>In ../Retrieve Parked Call/ menu, %1 is the application name</comment>
        <translation>Mit %1</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menu</comment>
        <translation>&amp;Geparkten Anruf abrufen</translation>
    </message>
    <message>
        <source>With Phone</source>
        <comment>In ../Retrieve Parked Call/ menu</comment>
        <translation>Mit Telefon</translation>
    </message>
    <message>
        <source>&amp;Pull Call</source>
        <comment>In Calls/ menu</comment>
        <translation>Anruf ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Sort by First Name</source>
        <comment>In Contacts/ menu</comment>
        <translation>Nach Vorname sortieren</translation>
    </message>
    <message>
        <source>Sort by Last Name</source>
        <comment>In Contacts/ menu</comment>
        <translation>Nach Nachname sortieren</translation>
    </message>
    <message>
        <source>Show Offline Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>Offline-Kontakte anzeigen</translation>
    </message>
    <message>
        <source>Show Profile Photos</source>
        <comment>In Contacts/ menu</comment>
        <translation>Profilbilder anzeigen</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <translation>&amp;Abmelden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>In Help/ menu</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Update Emergency Address</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>Notrufadresse aktualisieren</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Copy &amp;Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>&amp;Gast-Beitrittslink kopieren</translation>
    </message>
    <message>
        <source>&amp;Reset Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>Gast-Beitrittslink &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Test Call</source>
        <comment>In Calls/ menu</comment>
        <translation>&amp;Testanruf</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Geparkten Anruf abrufen</translation>
    </message>
    <message>
        <source>Sort Contacts</source>
        <translation>Kontakte sortieren</translation>
    </message>
</context>
<context>
    <name>QML::About</name>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>version %1 build %2</source>
        <translation>Version %1 Build %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>QML::BlfWindow</name>
    <message>
        <source>Team Telephony</source>
        <translation>Team-Telefonie</translation>
    </message>
    <message>
        <source>%1 is calling to %2 </source>
        <translation>%1 ruft %2 an </translation>
    </message>
</context>
<context>
    <name>QML::CallDebugWindowBase</name>
    <message>
        <source>Call Debug Info</source>
        <translation>Anruf-Debuginfo</translation>
    </message>
</context>
<context>
    <name>QML::CommunicationNotification</name>
    <message>
        <source>URL for more info is missing</source>
        <translation>URL für weitere Informationen fehlt</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>URL for more info is invalid</source>
        <translation>URL für weitere Informationen ist ungültig</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A caller&apos;s name and the host of the address the call comes from</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>QML::ConferenceRoomAppWindow</name>
    <message>
        <source>Application is unable to connect to the server. Check your internet connection. If the problem persists please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Die Anwendung kann keine Verbindung zum Server herstellen. Überprüfen Sie Ihre Internetverbindung. Wenden Sie sich an Ihren Administrator, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>Unable to sign in because of an authentication issue. Please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Die Anmeldung ist wegen eines Authentifizierungsproblems nicht möglich. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Die Verbindung zum Server ist fehlgeschlagen. Versuchen Sie es später erneut. Wenden Sie sich an Ihren Administrator, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR</comment>
        <translation>Dieses Gerät ist nicht ordnungsgemäß registriert. Bitte wenden Sie sich an Ihren Systemadministrator.</translation>
    </message>
    <message>
        <source>Configuration error, please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Konfigurationsfehler. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>Anruf wird aufgebaut...</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>Ringing...</source>
        <translation>Klingelt...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Gehalten</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Anruf beendet</translation>
    </message>
    <message>
        <source>Conference PIN</source>
        <translation>Konferenz-PIN</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>Konferenz-ID</translation>
    </message>
    <message>
        <source>Participant PIN</source>
        <translation>Teilnehmer-PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Pass code</source>
        <translation>Kenncode</translation>
    </message>
    <message>
        <source>pc</source>
        <translation>pc</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Mein Raum</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
</context>
<context>
    <name>QML::ConnectorNotification</name>
    <message>
        <source>New Add-ins</source>
        <translation>Neue Add-ins</translation>
    </message>
</context>
<context>
    <name>QML::LoginWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>QML::LogsUploaderDialog</name>
    <message>
        <source>Upload logs</source>
        <translation>Protokolle hochladen</translation>
    </message>
</context>
<context>
    <name>QML::MainWindow</name>
    <message>
        <source>My Contacts</source>
        <translation>Meine Kontakte</translation>
    </message>
    <message>
        <source>Confirm your call</source>
        <translation>Anruf bestätigen</translation>
    </message>
    <message>
        <source>Do you want to call %1</source>
        <translation>Möchten Sie %1 anrufen</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected contacts from your contact list?</source>
        <translation>Möchten Sie die ausgewählten Kontakte wirklich aus Ihrer Kontaktliste entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>Möchten Sie %1 wirklich aus Ihrer Kontaktliste entfernen?</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this message?</source>
        <translation>Möchten Sie diese Nachricht wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these messages?</source>
        <translation>Möchten Sie diese Nachrichten wirklich löschen?</translation>
    </message>
    <message>
        <source>Contact Already Exists</source>
        <translation>Kontakt bereits vorhanden</translation>
    </message>
    <message>
        <source>This person is already in your contact list under display name %1</source>
        <translation>Diese Person ist bereits unter dem Anzeigenamen %1 in Ihrer Kontaktliste</translation>
    </message>
    <message>
        <source>You are offline: calls can be placed again once the phone line is back.</source>
        <translation>Sie sind offline: Anrufe sind wieder möglich, sobald die Telefonleitung wieder verfügbar ist.</translation>
    </message>
    <message>
        <source>The call waits in park at your extension: Calls › Retrieve Parked Call takes it back.</source>
        <translation>Der Anruf wartet in der Parkposition an Ihrer Durchwahl: Anrufe › Geparkten Anruf abrufen holt ihn zurück.</translation>
    </message>
    <message>
        <source>The call waits in park at %1: dial %2 to take it back.</source>
        <translation>Der Anruf wartet in der Parkposition an %1: Wählen Sie %2, um ihn zurückzuholen.</translation>
    </message>
</context>
<context>
    <name>QML::PresenceRequestDialog</name>
    <message>
        <source>Availability Request</source>
        <translation>Verfügbarkeitsanfrage</translation>
    </message>
</context>
<context>
    <name>QML::QmlHelper</name>
    <message>
        <source>%1 %2</source>
        <comment>Date and time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Work:</source>
        <translation>Geschäftlich:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Mobil:</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Privat:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Durchwahl:</translation>
    </message>
    <message>
        <source>Conference:</source>
        <translation>Konferenz:</translation>
    </message>
    <message>
        <source>My Contacts</source>
        <translation>Meine Kontakte</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
</context>
<context>
    <name>QML::SessionDebugWindow</name>
    <message>
        <source>Session Debug</source>
        <translation>Sitzungsdebug</translation>
    </message>
</context>
<context>
    <name>QML::ShareControlPanel</name>
    <message>
        <source>Share Controls</source>
        <translation>Freigabesteuerung</translation>
    </message>
</context>
<context>
    <name>QML::StyleView</name>
    <message>
        <source>Style view</source>
        <translation>Stilansicht</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
</context>
<context>
    <name>QML::XmppDebugConsole</name>
    <message>
        <source>Don&apos;t show private storage stanzas</source>
        <translation>Private-Storage-Stanzas nicht anzeigen</translation>
    </message>
    <message>
        <source>Dropped private-storage stanza.</source>
        <translation>Private-Storage-Stanza verworfen.</translation>
    </message>
    <message>
        <source>Don&apos;t show vcard stanzas</source>
        <translation>vCard-Stanzas nicht anzeigen</translation>
    </message>
    <message>
        <source>Dropped vcard stanza.</source>
        <translation>vCard-Stanza verworfen.</translation>
    </message>
    <message>
        <source>Don&apos;t show disco-info stanzas</source>
        <translation>Disco-Info-Stanzas nicht anzeigen</translation>
    </message>
    <message>
        <source>Dropped disco#info &amp; disco#items stanzas.</source>
        <translation>disco#info- &amp; disco#items-Stanzas verworfen.</translation>
    </message>
    <message>
        <source>Don&apos;t show pubsub stanzas</source>
        <translation>Pubsub-Stanzas nicht anzeigen</translation>
    </message>
    <message>
        <source>Dropped pubsub stanza.</source>
        <translation>Pubsub-Stanza verworfen.</translation>
    </message>
    <message>
        <source>No XMPP debug stream: traffic cannot be shown or injected.</source>
        <translation>Kein XMPP-Debugstream: Datenverkehr kann weder angezeigt noch eingespeist werden.</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>Debug Console</source>
        <translation>Debugkonsole</translation>
    </message>
</context>
<context>
    <name>QML::YrmShareSelector</name>
    <message>
        <source>Share</source>
        <translation>Freigeben</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Corporate Directory</source>
        <translation>Unternehmensverzeichnis</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>Telefon (geschäftlich)</translation>
    </message>
    <message>
        <source>Work Extension</source>
        <translation>Durchwahl (geschäftlich)</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Personal Phone</source>
        <translation>Telefon (privat)</translation>
    </message>
    <message>
        <source>Street Address</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>IM Address</source>
        <translation>Chatadresse</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Einwahlnummer</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>Konferenz-ID</translation>
    </message>
    <message>
        <source>Security PIN</source>
        <translation>Sicherheits-PIN</translation>
    </message>
    <message>
        <source>Web Address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>First Name (Furigana)</source>
        <translation>Vorname (Furigana)</translation>
    </message>
    <message>
        <source>Last Name (Furigana)</source>
        <translation>Nachname (Furigana)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Yahoo ID</source>
        <translation>Yahoo-ID</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation>Morvessant-ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>RoomsView</name>
    <message>
        <source>Private Room</source>
        <translation>Privater Raum</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>Öffentlicher Raum</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Mein Raum</translation>
    </message>
    <message>
        <source>Your own meeting room</source>
        <translation>Ihr eigener Besprechungsraum</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <source>Sessions: </source>
        <translation>Sitzungen: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Typ: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>CurrentHost: </source>
        <translation>Aktueller Host: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>SettingsAnywhereLocation</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>Nummer hinzufügen</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Details ausblenden</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Set Description</source>
        <translation>Beschreibung festlegen</translation>
    </message>
    <message>
        <source>Do not Divert Calls (e.g. Do not Forward)</source>
        <translation>Anrufe nicht umleiten (z. B. nicht weiterleiten)</translation>
    </message>
    <message>
        <source>Answer Confirmation</source>
        <translation>Annahmebestätigung</translation>
    </message>
    <message>
        <source>Call Control</source>
        <translation>Anrufsteuerung</translation>
    </message>
</context>
<context>
    <name>SettingsCallForwarding</name>
    <message>
        <source>Set number</source>
        <translation>Nummer festlegen</translation>
    </message>
    <message>
        <source>Number of rings before forwarding</source>
        <translation>Anzahl Klingeltöne vor Weiterleitung</translation>
    </message>
</context>
<context>
    <name>SettingsCredentials</name>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
</context>
<context>
    <name>SettingsItemDelegate</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>SettingsNumberField</name>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>SettingsProxySelection</name>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>System-Proxy verwenden</translation>
    </message>
    <message>
        <source>Use client proxy</source>
        <translation>Client-Proxy verwenden</translation>
    </message>
    <message>
        <source>Web Proxy Server</source>
        <translation>Web-Proxyserver</translation>
    </message>
    <message>
        <source>Secure Web Proxy Server</source>
        <translation>Sicherer Web-Proxyserver</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>SettingsRingNumber</name>
    <message>
        <source>Set number</source>
        <translation>Nummer festlegen</translation>
    </message>
    <message>
        <source>Answer confirmation required</source>
        <translation>Annahmebestätigung erforderlich</translation>
    </message>
</context>
<context>
    <name>ShareControlPanel</name>
    <message>
        <source>Sharing Paused</source>
        <translation>Freigabe angehalten</translation>
    </message>
    <message>
        <source>Now Sharing</source>
        <translation>Freigabe aktiv</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Wird vorbereitet...</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>an %1</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>Freigabe anhalten</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>Freigabe fortsetzen</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Freigabe beenden</translation>
    </message>
    <message>
        <source>Switch Which App to Share</source>
        <translation>Freigegebene App wechseln</translation>
    </message>
    <message>
        <source>Hide Preview</source>
        <translation>Vorschau ausblenden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Stummschaltung des Mikrofons aufheben</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Mikrofon stummschalten</translation>
    </message>
</context>
<context>
    <name>ShareSelectorTooltip</name>
    <message>
        <source>%1 cannot be shared because the application window is minimized, not compatible with application share or Aero is disabled on your Windows 7. Try to expand the application window, select display to share or enable Aero.</source>
        <translation>%1 kann nicht freigegeben werden, weil das Anwendungsfenster minimiert ist, die Anwendungsfreigabe nicht unterstützt oder Aero unter Windows 7 deaktiviert ist. Vergrößern Sie das Anwendungsfenster, wählen Sie einen Bildschirm zur Freigabe aus oder aktivieren Sie Aero.</translation>
    </message>
    <message>
        <source>%1 cannot be shared because the application window is minimized or not compatible with application share. Try to expand the application window or select display to share.</source>
        <translation>%1 kann nicht freigegeben werden, weil das Anwendungsfenster minimiert ist oder die Anwendungsfreigabe nicht unterstützt. Vergrößern Sie das Anwendungsfenster oder wählen Sie einen Bildschirm zur Freigabe aus.</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>Vorschau wird geladen</translation>
    </message>
</context>
<context>
    <name>SingleInstanceNotice</name>
    <message>
        <source>%1 could not open its private channel for later starts. Links and a second start of the program will not reach this window while it runs. Restart %1 to try again.</source>
        <comment>ERROR DESCRIPTION the running program cannot receive links from later starts</comment>
        <translation>%1 konnte seinen privaten Kanal für spätere Starts nicht öffnen. Links und ein zweiter Start des Programms erreichen dieses Fenster nicht, solange es läuft. Starten Sie %1 neu, um es erneut zu versuchen.</translation>
    </message>
</context>
<context>
    <name>StyleView</name>
    <message>
        <source>Basic</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Schriftartname</translation>
    </message>
    <message>
        <source>Randomize all</source>
        <translation>Alle zufällig</translation>
    </message>
    <message>
        <source>Invert all</source>
        <translation>Alle invertieren</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::CommunicationsWindowMenuActions</name>
    <message>
        <source>End communications</source>
        <translation>Kommunikationen beenden</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Anruf beenden</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>In Mein Raum einladen</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Stummschaltung des Mikrofons aufheben</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Un&amp;hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>&amp;Halten beenden</translation>
    </message>
    <message>
        <source>&amp;Hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Anruf &amp;halten</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Vermitteln an</translation>
    </message>
    <message>
        <source>New</source>
        <comment>In ../Transfer To/ and ../Conference With/ menus</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Conference with</source>
        <translation>Konferenz mit</translation>
    </message>
    <message>
        <source>Record Call</source>
        <translation>Anruf aufzeichnen</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>Aufzeichnung &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Pause Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>Aufzeichnung &amp;anhalten</translation>
    </message>
    <message>
        <source>R&amp;esume Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>Aufzeichnung &amp;fortsetzen</translation>
    </message>
    <message>
        <source>Stop &amp;Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>Aufzeichnung &amp;beenden</translation>
    </message>
    <message>
        <source>Hide My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Mein Video ausblenden</translation>
    </message>
    <message>
        <source>Show My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Mein Video anzeigen</translation>
    </message>
    <message>
        <source>Delete Chat History</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Chatverlauf löschen</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Raum bearbeiten</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Show Tab</source>
        <translation>Tab anzeigen</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Fenster ausblenden</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>End Chat</source>
        <translation>Chat beenden</translation>
    </message>
    <message>
        <source>Group Communications</source>
        <translation>Kommunikationen gruppieren</translation>
    </message>
    <message>
        <source>&amp;Park Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Anruf &amp;parken</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::ParticipantMenuActions</name>
    <message>
        <source>Dismiss All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Dismiss All from Chat and Share</source>
        <translation>Alle aus Chat und Freigabe entfernen</translation>
    </message>
    <message>
        <source>Dismiss from Chat and Share</source>
        <translation>Aus Chat und Freigabe entfernen</translation>
    </message>
    <message>
        <source>Dismiss All from Chat</source>
        <translation>Alle aus Chat entfernen</translation>
    </message>
    <message>
        <source>Dismiss from Chat</source>
        <translation>Aus Chat entfernen</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Mute All</source>
        <translation>Alle stummschalten</translation>
    </message>
    <message>
        <source>Unmute All</source>
        <translation>Stummschaltung für alle aufheben</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>Privater Chat</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Profil anzeigen</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Copy My Room Invitation</source>
        <translation>Einladung zu Mein Raum kopieren</translation>
    </message>
    <message>
        <source>Email My Room Invitation</source>
        <translation>Einladung zu Mein Raum per E-Mail senden</translation>
    </message>
    <message>
        <source>Allow Participant Share</source>
        <translation>Teilnehmerfreigabe erlauben</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>Audiokonferenz entsperren</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>Audiokonferenz sperren</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>Zum Moderator machen</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>Moderatorrechte entziehen</translation>
    </message>
    <message>
        <source>Private Group Chat</source>
        <translation>Privater Gruppenchat</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>Mein Raum konfigurieren</translation>
    </message>
</context>
<context>
    <name>Utils::ActionsHelper</name>
    <message>
        <source>Answer Call</source>
        <translation>Anruf annehmen</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>Anruf über Telefon annehmen</translation>
    </message>
    <message>
        <source>Add Chat</source>
        <translation>Chat hinzufügen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Hang Up</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Add Call</source>
        <translation>Anruf hinzufügen</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Video entfernen</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Video hinzufügen</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <source>Add Call from Phone</source>
        <translation>Anruf über Telefon hinzufügen</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>Über Telefon anrufen</translation>
    </message>
    <message>
        <source>End Sharing</source>
        <translation>Freigabe beenden</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Freigabe starten</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Raum beitreten</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>In Mein Raum einladen</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>Hangout beitreten</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>View %1</source>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>Telefonnummer kopieren</translation>
    </message>
    <message>
        <source>Set as Favorite</source>
        <translation>Als Favorit festlegen</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Profil anzeigen</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Abonnement beenden</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Kontakt löschen</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>Alle Anrufe beenden</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>Alle Chats beenden</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Vermitteln</translation>
    </message>
    <message>
        <source>%1Work</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Geschäftlich</translation>
    </message>
    <message>
        <source>%1Mobile</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Mobil</translation>
    </message>
    <message>
        <source>%1Personal</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Privat</translation>
    </message>
    <message>
        <source>%1Extension</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Durchwahl</translation>
    </message>
    <message>
        <source>%1Conference</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Konferenz</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>An den Anfang</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>An das Ende</translation>
    </message>
</context>
<context>
    <name>Utils::ActiveCommsDragDropHandler</name>
    <message>
        <source>Transfer or Conference</source>
        <translation>Vermitteln oder Konferenz</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2 or start a conference?</source>
        <translation>Möchten Sie %1 an %2 vermitteln oder eine Konferenz starten?</translation>
    </message>
    <message>
        <source>Chat room</source>
        <translation>Chatraum</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>%1 %2 hinzufügen?</translation>
    </message>
    <message>
        <source>chat room</source>
        <translation>zum Chatraum</translation>
    </message>
    <message>
        <source>conference call</source>
        <translation>zur Telefonkonferenz</translation>
    </message>
    <message>
        <source>Do you want to %1?</source>
        <translation>Möchten Sie %1?</translation>
    </message>
    <message>
        <source>create a chat room</source>
        <translation>einen Chatraum erstellen</translation>
    </message>
    <message>
        <source>start a conference call</source>
        <translation>eine Telefonkonferenz starten</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Vermitteln</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>Möchten Sie %1 an %2 vermitteln?</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>Utils::AvatarChooser</name>
    <message>
        <source>Choose Profile Photo</source>
        <translation>Profilbild auswählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Profile Photo</source>
        <translation>Profilbild</translation>
    </message>
    <message>
        <source>The file %1 is not a picture that can be used.</source>
        <translation>Die Datei %1 ist kein verwendbares Bild.</translation>
    </message>
</context>
<context>
    <name>Utils::BlfContactsDragDropHandler</name>
    <message>
        <source>Transfer</source>
        <translation>Vermitteln</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>Möchten Sie %1 an %2 vermitteln?</translation>
    </message>
</context>
<context>
    <name>Utils::CallSettingsToolbarHelper</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>Meine Rufnummer unterdrücken</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>Eingehende Anrufe</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>Ausgehende Anrufe</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 aktiviert</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>Rufumleitung</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>Remote-Büro</translation>
    </message>
    <message>
        <source>Morvessant Anywhere</source>
        <translation>Morvessant Anywhere</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>Paralleles Klingeln</translation>
    </message>
    <message>
        <source>Calls will not be received, please check your call forwarding and voicemail settings.</source>
        <translation>Sie erhalten keine Anrufe. Bitte überprüfen Sie Ihre Einstellungen für Rufumleitung und Voicemail.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Call Forward Always</source>
        <translation>Rufumleitung immer</translation>
    </message>
    <message>
        <source>Call Forward Busy</source>
        <translation>Rufumleitung bei besetzt</translation>
    </message>
    <message>
        <source>Call Forward Not Reachable</source>
        <translation>Rufumleitung bei Nichterreichbarkeit</translation>
    </message>
    <message>
        <source>Call Forward No Answer</source>
        <translation>Rufumleitung bei Nichtannahme</translation>
    </message>
</context>
<context>
    <name>Utils::ChatRoomActions</name>
    <message>
        <source>Join Room</source>
        <translation>Raum beitreten</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Raum bearbeiten</translation>
    </message>
    <message>
        <source>Delete Room</source>
        <translation>Raum löschen</translation>
    </message>
</context>
<context>
    <name>Utils::CommsParticipantsHandler</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiData</name>
    <message>
        <source>Closing a communication ends corresponding calls and sharing. In some configurations closing a communication ends the session for all participants.</source>
        <translation>Wenn Sie eine Kommunikation schließen, werden die zugehörigen Anrufe und Freigaben beendet. In manchen Konfigurationen wird dadurch die Sitzung für alle Teilnehmer beendet.</translation>
    </message>
    <message>
        <source>Closing a communication ends corresponding calls and sharing.</source>
        <translation>Wenn Sie eine Kommunikation schließen, werden die zugehörigen Anrufe und Freigaben beendet.</translation>
    </message>
    <message>
        <source>Ending Communication</source>
        <translation>Kommunikation wird beendet</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Transfer Call</source>
        <translation>Anruf vermitteln</translation>
    </message>
    <message>
        <source>Dismissed from Chat and Share</source>
        <translation>Aus Chat und Freigabe entfernt</translation>
    </message>
    <message>
        <source>Dismissed from Chat</source>
        <translation>Aus Chat entfernt</translation>
    </message>
    <message>
        <source>You have been dismissed from chat and share by %1.</source>
        <translation>Sie wurden von %1 aus Chat und Freigabe entfernt.</translation>
    </message>
    <message>
        <source>You have been dismissed from chat by %1.</source>
        <translation>Sie wurden von %1 aus dem Chat entfernt.</translation>
    </message>
    <message>
        <source>Dismissed from Share</source>
        <translation>Aus Freigabe entfernt</translation>
    </message>
    <message>
        <source>You have been dismissed from share.</source>
        <translation>Sie wurden aus der Freigabe entfernt.</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>Confirm Removal</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the chat history?</source>
        <translation>Möchten Sie den Chatverlauf wirklich löschen?</translation>
    </message>
    <message>
        <source>File Type Not Allowed</source>
        <translation>Dateityp nicht zulässig</translation>
    </message>
    <message>
        <source>Following file types are not allowed

%1</source>
        <translation>Die folgenden Dateitypen sind nicht zulässig

%1</translation>
    </message>
    <message>
        <source>Dismiss participant failed</source>
        <comment>ERROR</comment>
        <translation>Teilnehmer konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Lock conference failed</source>
        <comment>ERROR</comment>
        <translation>Konferenz konnte nicht gesperrt werden</translation>
    </message>
    <message>
        <source>Unlock conference failed</source>
        <comment>ERROR</comment>
        <translation>Konferenz konnte nicht entsperrt werden</translation>
    </message>
    <message>
        <source>Mute participant failed</source>
        <comment>ERROR</comment>
        <translation>Teilnehmer konnte nicht stummgeschaltet werden</translation>
    </message>
    <message>
        <source>Unmute participant failed</source>
        <comment>ERROR</comment>
        <translation>Stummschaltung des Teilnehmers konnte nicht aufgehoben werden</translation>
    </message>
    <message>
        <source>Your share will close in %1 minute(s) due to inactivity unless you continue using the share before that.</source>
        <comment>ERROR</comment>
        <translation>Ihre Freigabe wird wegen Inaktivität in %1 Minute(n) geschlossen, sofern Sie sie bis dahin nicht weiter verwenden.</translation>
    </message>
    <message>
        <source>Unable to continue share, selected application or screen not available.</source>
        <comment>ERROR</comment>
        <translation>Die Freigabe kann nicht fortgesetzt werden, da die ausgewählte Anwendung oder der Bildschirm nicht verfügbar ist.</translation>
    </message>
    <message>
        <source>Starting your share...</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>Ihre Freigabe wird gestartet...</translation>
    </message>
    <message>
        <source>You are sharing your screen</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>Sie geben Ihren Bildschirm frei</translation>
    </message>
    <message>
        <source>Your share is paused</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>Ihre Freigabe ist angehalten</translation>
    </message>
    <message>
        <source>Hide Keypad</source>
        <translation>Tastenfeld ausblenden</translation>
    </message>
    <message>
        <source>Show Keypad</source>
        <translation>Tastenfeld anzeigen</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiHelper</name>
    <message>
        <source>Calling</source>
        <translation>Anruf wird aufgebaut</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>Call Active</source>
        <translation>Anruf aktiv</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>Gehalten</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Mein Raum</translation>
    </message>
    <message>
        <source>(Owner)</source>
        <translation>(Besitzer)</translation>
    </message>
    <message>
        <source>Room - %1</source>
        <translation>Raum – %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>Chat (%1)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Transfer Call: %1</source>
        <translation>Anruf vermitteln: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Rundruf</translation>
    </message>
    <message>
        <source>Broadcast (%1)</source>
        <translation>Rundruf (%1)</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Geparkten Anruf abrufen</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>Anruf übernehmen</translation>
    </message>
    <message>
        <source>%1 on behalf of %2</source>
        <translation>%1 im Auftrag von %2</translation>
    </message>
    <message>
        <source>%1%2 is calling for %3</source>
        <translation>%1%2 ruft für %3 an</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A caller&apos;s name and the host of the address the call comes from</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>Utils::ContactCardData</name>
    <message>
        <source>Error Adding Contact</source>
        <comment> ERROR TITLE A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</comment>
        <translation>Fehler beim Hinzufügen des Kontakts</translation>
    </message>
    <message>
        <source>A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</source>
        <comment> ERROR DESCRIPTION A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</comment>
        <translation>In Ihrer Kontaktliste wurde ein Kontakt mit derselben Chatadresse gefunden (%1). Bitte geben Sie eine andere Chatadresse ein, um einen neuen Kontakt hinzuzufügen.</translation>
    </message>
    <message>
        <source>Multiple Matches Found</source>
        <translation>Mehrere Treffer gefunden</translation>
    </message>
    <message>
        <source>Multiple matching contacts were found in the directory. To make sure you import the correct information, please search the directory by name and add a contact from the search results.</source>
        <translation>Im Verzeichnis wurden mehrere passende Kontakte gefunden. Um sicherzustellen, dass Sie die richtigen Informationen importieren, durchsuchen Sie das Verzeichnis bitte nach Namen und fügen Sie einen Kontakt aus den Suchergebnissen hinzu.</translation>
    </message>
    <message>
        <source>Import Information</source>
        <translation>Informationen importieren</translation>
    </message>
    <message>
        <source>Do you want to overwrite this contact&apos;s information with the information from the directory?</source>
        <translation>Möchten Sie die Informationen dieses Kontakts mit den Informationen aus dem Verzeichnis überschreiben?</translation>
    </message>
    <message>
        <source>Match Found</source>
        <translation>Treffer gefunden</translation>
    </message>
    <message>
        <source>A matching contact with the same IM Address was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>Im Verzeichnis wurde ein passender Kontakt mit derselben Chatadresse gefunden. Möchten Sie die Informationen dieses Kontakts mit den Informationen von %1 %2 aus dem Verzeichnis überschreiben?</translation>
    </message>
    <message>
        <source>A matching contact with the same contact information was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>Im Verzeichnis wurde ein passender Kontakt mit denselben Kontaktinformationen gefunden. Möchten Sie die Informationen dieses Kontakts mit den Informationen von %1 %2 aus dem Verzeichnis überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>Möchten Sie %1 wirklich aus Ihrer Kontaktliste entfernen?</translation>
    </message>
</context>
<context>
    <name>Utils::CurrentCommunicationsHandler</name>
    <message>
        <source>No active communications</source>
        <translation>Keine aktiven Kommunikationen</translation>
    </message>
    <message>
        <source>Active communications</source>
        <translation>Aktive Kommunikationen</translation>
    </message>
</context>
<context>
    <name>Utils::ExecutiveHandler</name>
    <message>
        <source>Call As:</source>
        <translation>Anrufen als:</translation>
    </message>
</context>
<context>
    <name>Utils::ExternalServiceVerification</name>
    <message>
        <source>Address Verification</source>
        <translation>Adressüberprüfung</translation>
    </message>
    <message>
        <source>Do you need to update your address?</source>
        <translation>Müssen Sie Ihre Adresse aktualisieren?</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>After your address has been updated you will be able to proceed.</source>
        <translation>Sobald Ihre Adresse aktualisiert wurde, können Sie fortfahren.</translation>
    </message>
    <message>
        <source>No browser opened the page where your address is updated. Open this address in a browser:</source>
        <translation>Kein Browser hat die Seite zum Aktualisieren Ihrer Adresse geöffnet. Öffnen Sie diese Adresse in einem Browser:</translation>
    </message>
    <message>
        <source>Your address could not be verified: the verification service gave no result. Please try again later.</source>
        <translation>Ihre Adresse konnte nicht überprüft werden: Der Prüfdienst hat kein Ergebnis geliefert. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The verification service could not be reached. Check your network connection and try again.</source>
        <translation>Der Prüfdienst war nicht erreichbar. Überprüfen Sie Ihre Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>Utils::LinkOpener</name>
    <message>
        <source>Unable to Open Link</source>
        <translation>Link kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No program on this computer could open the folder. Open it yourself:</source>
        <translation>Kein Programm auf diesem Computer konnte den Ordner öffnen. Öffnen Sie ihn selbst:</translation>
    </message>
    <message>
        <source>No program on this computer could open the link. Open this address in a browser:</source>
        <translation>Kein Programm auf diesem Computer konnte den Link öffnen. Öffnen Sie diese Adresse in einem Browser:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>No program on this computer could open the file. Open it yourself:</source>
        <translation>Kein Programm auf diesem Computer konnte die Datei öffnen. Öffnen Sie sie selbst:</translation>
    </message>
</context>
<context>
    <name>Utils::MenuActionStore</name>
    <message>
        <source>Add &amp;Chat</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>&amp;Chat hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Chat</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>&amp;Chat</translation>
    </message>
    <message>
        <source>End C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>&amp;Anruf beenden</translation>
    </message>
    <message>
        <source>Add C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>&amp;Anruf hinzufügen</translation>
    </message>
    <message>
        <source>C&amp;all</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>&amp;Anrufen</translation>
    </message>
    <message>
        <source>Remove &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>V&amp;ideo entfernen</translation>
    </message>
    <message>
        <source>Add &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>V&amp;ideo hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Video Call</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>&amp;Videoanruf</translation>
    </message>
    <message>
        <source>End Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Anruf über Te&amp;lefon beenden</translation>
    </message>
    <message>
        <source>Add Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Anruf über Te&amp;lefon hinzufügen</translation>
    </message>
    <message>
        <source>Call fro&amp;m Phone</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>Über &amp;Telefon anrufen</translation>
    </message>
    <message>
        <source>&amp;Join Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>Raum &amp;beitreten</translation>
    </message>
    <message>
        <source>&amp;Invite to My Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>In Mein Raum &amp;einladen</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>E-&amp;Mail</translation>
    </message>
    <message>
        <source>View %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation>%1 ausblenden</translation>
    </message>
    <message>
        <source>Copy Phone &amp;Number</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Telefonnummer &amp;kopieren</translation>
    </message>
    <message>
        <source>Set as &amp;Favorite</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Als &amp;Favorit festlegen</translation>
    </message>
    <message>
        <source>Remove from &amp;Favorites</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Aus Favoriten &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;View Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>Profil &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>Profil &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Abonnement beenden</translation>
    </message>
    <message>
        <source>&amp;Delete Contact</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Kontakt &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Exit %1</source>
        <comment>In File/ menu on Windows platform, %1 is the application name</comment>
        <translation>%1 b&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>&amp;Abmelden</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>&amp;Anmelden</translation>
    </message>
    <message>
        <source>&amp;Cancel Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>Anmeldung abb&amp;rechen</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <comment>In Edit/ menu</comment>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Delete Contacts</source>
        <comment>In ../Profile/ menu</comment>
        <translation>Kontakte &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Stummschalten</translation>
    </message>
    <message>
        <source>Volume &amp;Up</source>
        <translation>&amp;Lauter</translation>
    </message>
    <message>
        <source>Volume &amp;Down</source>
        <translation>L&amp;eiser</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>Mit Video annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Select P&amp;revious Tab</source>
        <translation>Vor&amp;herigen Tab auswählen</translation>
    </message>
    <message>
        <source>Always &amp;on Top</source>
        <translation>Immer im Vor&amp;dergrund</translation>
    </message>
    <message>
        <source>Main &amp;Window</source>
        <translation>&amp;Hauptfenster</translation>
    </message>
    <message>
        <source>&amp;Change Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>Profilbild ä&amp;ndern</translation>
    </message>
    <message>
        <source>Clear &amp;Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>&amp;Profilbild entfernen</translation>
    </message>
    <message>
        <source>My &amp;Room</source>
        <comment>In Conversations/ menu</comment>
        <translation>Mein &amp;Raum</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Kontakte</translation>
    </message>
    <message>
        <source>&amp;Enterprise Directory</source>
        <translation>Unternehmens&amp;verzeichnis</translation>
    </message>
    <message>
        <source>&amp;Dialpad</source>
        <translation>&amp;Wähltastatur</translation>
    </message>
    <message>
        <source>&amp;Web Links</source>
        <translation>Web&amp;links</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>In Window/ menu, %1 will be translated Hub text</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>&amp;Team Telephony</source>
        <translation>&amp;Team-Telefonie</translation>
    </message>
    <message>
        <source>&amp;Show Calls</source>
        <comment>In ../Calls/ menu</comment>
        <translation>Anrufe &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Mark as Viewed</source>
        <comment>In ../Calls/ and ../Voicemails/  menus</comment>
        <translation>Als &amp;gesehen markieren</translation>
    </message>
    <message>
        <source>&amp;Show Chats</source>
        <comment>In ../Chat History/ menu</comment>
        <translation>Chats &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Mark as Read</source>
        <comment>In ../Chats/ menu</comment>
        <translation>Als &amp;gelesen markieren</translation>
    </message>
    <message>
        <source>&amp;Show Voicemail</source>
        <comment>In ../Voicemail/ menu</comment>
        <translation>Voicemail an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In Contacts/ menu</comment>
        <translation>&amp;Neuer Kontakt</translation>
    </message>
    <message>
        <source>New G&amp;roup</source>
        <comment>In Contacts/ menu</comment>
        <translation>Neue G&amp;ruppe</translation>
    </message>
    <message>
        <source>&amp;Search Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>&amp;Kontakte suchen</translation>
    </message>
    <message>
        <source>&amp;Copy My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>Einladung zu Mein Raum &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Email My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>Einladung zu Mein Raum per &amp;E-Mail senden</translation>
    </message>
    <message>
        <source>Show In-Call &amp;Dialpad</source>
        <translation>&amp;Wähltastatur im Anruf anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Window</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>&amp;Fenster anzeigen</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Fenster ausblenden</translation>
    </message>
    <message>
        <source>Show All Chat History</source>
        <translation>Gesamten Chatverlauf anzeigen</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>Audiokonferenz sperren</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>Audiokonferenz entsperren</translation>
    </message>
    <message>
        <source>View &amp;Participants</source>
        <translation>Teil&amp;nehmer anzeigen</translation>
    </message>
    <message>
        <source>Hide &amp;Participants</source>
        <translation>Teilnehme&amp;r ausblenden</translation>
    </message>
    <message>
        <source>Dismiss All Participants</source>
        <translation>Alle Teilnehmer entfernen</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>Alle Teilnehmer stummschalten</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>Stummschaltung aller Teilnehmer aufheben</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>Mein Profil</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Cancel Edit</source>
        <translation>Bearbeitung abbrechen</translation>
    </message>
    <message>
        <source>Import Directory Information to Profile</source>
        <translation>Verzeichnisinformationen in Profil importieren</translation>
    </message>
    <message>
        <source>Send &amp;File</source>
        <translation>&amp;Datei senden</translation>
    </message>
    <message>
        <source>Sta&amp;rt Sharing</source>
        <translation>Freigabe &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Pause Sharing</source>
        <translation>Freigabe &amp;anhalten</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>Freigabe fortsetzen</translation>
    </message>
    <message>
        <source>&amp;End Sharing</source>
        <translation>Freigabe &amp;beenden</translation>
    </message>
    <message>
        <source>Sh&amp;ow %1 When Sharing</source>
        <comment>In ../Sharing/, %1 is the application name</comment>
        <translation>%1 bei Freigabe an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Allow Participant Share</source>
        <translation>Teilnehmerfreigabe &amp;erlauben</translation>
    </message>
    <message>
        <source>Mute Participant</source>
        <translation>Teilnehmer stummschalten</translation>
    </message>
    <message>
        <source>Unmute Participant</source>
        <translation>Stummschaltung des Teilnehmers aufheben</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>Privater Chat</translation>
    </message>
    <message>
        <source>Dismiss Participant</source>
        <translation>Teilnehmer entfernen</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>Zum Moderator machen</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>Moderatorrechte entziehen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>File menu title</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>Edit menu title</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <comment>Contacts menu title</comment>
        <translation>&amp;Kontakte</translation>
    </message>
    <message>
        <source>C&amp;alls</source>
        <comment>Calls menu title</comment>
        <translation>&amp;Anrufe</translation>
    </message>
    <message>
        <source>C&amp;onversations</source>
        <comment>Conversations menu title</comment>
        <translation>&amp;Unterhaltungen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <comment>Window menu title</comment>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu title</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <comment>Communication menu title</comment>
        <translation>&amp;Kommunikation</translation>
    </message>
    <message>
        <source>&amp;Contact</source>
        <comment>Contact menu title</comment>
        <translation>&amp;Kontakt</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <comment>In Contacts/ menu</comment>
        <translation>&amp;Gruppen</translation>
    </message>
    <message>
        <source>&amp;Executive Assistant</source>
        <comment>In Calls/ menu</comment>
        <translation>&amp;Chefassistenz</translation>
    </message>
    <message>
        <source>&amp;Sharing</source>
        <translation>Frei&amp;gabe</translation>
    </message>
    <message>
        <source>&amp;Transfer To</source>
        <translation>&amp;Vermitteln an</translation>
    </message>
    <message>
        <source>Co&amp;nference With</source>
        <translation>&amp;Konferenz mit</translation>
    </message>
    <message>
        <source>Ca&amp;lls</source>
        <comment>In Window/ menu</comment>
        <translation>An&amp;rufe</translation>
    </message>
    <message>
        <source>Chat &amp;History</source>
        <comment>In Window/ menu</comment>
        <translation>&amp;Chatverlauf</translation>
    </message>
    <message>
        <source>&amp;Voicemails</source>
        <comment>In Window/ menu</comment>
        <translation>V&amp;oicemails</translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <comment>In Contacts/, Communication/any_participant/, Conversations/any_communication/any_participant/ and Contact/ menus</comment>
        <translation>Pr&amp;ofil</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>Zu Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>Aus Gruppe entfernen</translation>
    </message>
    <message>
        <source>Call Sec&amp;urity</source>
        <translation>Anruf&amp;sicherheit</translation>
    </message>
    <message>
        <source>Call &amp;Recording</source>
        <translation>Anrufauf&amp;zeichnung</translation>
    </message>
    <message>
        <source>&amp;My Room Invitations</source>
        <comment>In Conversations/ menus</comment>
        <translation>Einladungen zu &amp;Mein Raum</translation>
    </message>
    <message>
        <source>&amp;Profile Photo</source>
        <comment>In Window/ menus</comment>
        <translation>&amp;Profilbild</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menus</comment>
        <translation>&amp;Geparkten Anruf abrufen</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Tab &amp;schließen</translation>
    </message>
    <message>
        <source>Select N&amp;ext Tab</source>
        <translation>&amp;Nächsten Tab auswählen</translation>
    </message>
    <message>
        <source>Mark All as &amp;Viewed &amp;&amp; Read</source>
        <translation>Alle als &amp;gesehen &amp;&amp; gelesen markieren</translation>
    </message>
    <message>
        <source>Open &amp;Tab</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>&amp;Tab öffnen</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In ../Contact/ and ../Profile/ menus</comment>
        <translation>&amp;Neuer Kontakt</translation>
    </message>
    <message>
        <source>Voice&amp;mail</source>
        <comment>In Calls/ menu</comment>
        <translation>Voice&amp;mail</translation>
    </message>
</context>
<context>
    <name>Utils::MenuBarHandler</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Utils::MenuHandler</name>
    <message>
        <source>Add to Group</source>
        <translation>Zu Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Aus Gruppe entfernen</translation>
    </message>
    <message>
        <source>Delete Contacts</source>
        <translation>Kontakte löschen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergeben</translation>
    </message>
    <message>
        <source>Mark as New</source>
        <translation>Als neu markieren</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Mark Selected Viewed</source>
        <translation>Auswahl als gesehen markieren</translation>
    </message>
    <message>
        <source>Mark Selected New</source>
        <translation>Auswahl als neu markieren</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Mark as Viewed</source>
        <translation>Als gesehen markieren</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Add Room</source>
        <translation>Raum hinzufügen</translation>
    </message>
    <message>
        <source>Join My Room</source>
        <translation>Mein Raum beitreten</translation>
    </message>
    <message>
        <source>Copy My Room Invitation</source>
        <translation>Einladung zu Mein Raum kopieren</translation>
    </message>
    <message>
        <source>Email My Room Invitation</source>
        <translation>Einladung zu Mein Raum per E-Mail senden</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>Mein Raum konfigurieren</translation>
    </message>
    <message>
        <source>Change Profile Photo</source>
        <translation>Profilbild ändern</translation>
    </message>
    <message>
        <source>Clear Profile Photo</source>
        <translation>Profilbild entfernen</translation>
    </message>
    <message>
        <source>Mark Calls as Viewed</source>
        <translation>Anrufe als gesehen markieren</translation>
    </message>
    <message>
        <source>Mark Voicemails as Viewed</source>
        <translation>Voicemails als gesehen markieren</translation>
    </message>
    <message>
        <source>Mark All as Viewed</source>
        <translation>Alle als gesehen markieren</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
</context>
<context>
    <name>Utils::MyRoomHelper</name>
    <message>
        <source>You have been invited to join %1&apos;s Session.</source>
        <translation>Sie wurden zur Sitzung von %1 eingeladen.</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Join %1&apos;s room in %2.</source>
        <translation>Treten Sie dem Raum von %1 in %2 bei.</translation>
    </message>
    <message>
        <source>Guest Participants: </source>
        <translation>Gastteilnehmer: </translation>
    </message>
    <message>
        <source>Audio Only: </source>
        <translation>Nur Audio: </translation>
    </message>
    <message>
        <source>My Room
</source>
        <translation>Mein Raum
</translation>
    </message>
    <message>
        <source>%1
</source>
        <translation>%1
</translation>
    </message>
    <message>
        <source>Conference ID: %1
</source>
        <translation>Konferenz-ID: %1
</translation>
    </message>
    <message>
        <source>Security PIN: %1
</source>
        <translation>Sicherheits-PIN: %1
</translation>
    </message>
    <message>
        <source>Moderator PIN: %1</source>
        <translation>Moderator-PIN: %1</translation>
    </message>
    <message>
        <source>%1: Join My Room</source>
        <translation>%1: Mein Raum beitreten</translation>
    </message>
</context>
<context>
    <name>Utils::PresenceHelper</name>
    <message>
        <source>pending</source>
        <translation>ausstehend</translation>
    </message>
    <message>
        <source>manual offline</source>
        <translation>manuell offline</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>manual away</source>
        <translation>manuell abwesend</translation>
    </message>
    <message>
        <source>away</source>
        <translation>abwesend</translation>
    </message>
    <message>
        <source>mobile</source>
        <translation>mobil</translation>
    </message>
    <message>
        <source>call</source>
        <translation>im Gespräch</translation>
    </message>
    <message>
        <source>manual available</source>
        <translation>manuell verfügbar</translation>
    </message>
    <message>
        <source>available</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>deskphone</source>
        <translation>Tischtelefon</translation>
    </message>
    <message>
        <source>manual busy</source>
        <translation>manuell beschäftigt</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>beschäftigt</translation>
    </message>
    <message>
        <source>meeting</source>
        <translation>in einer Besprechung</translation>
    </message>
    <message>
        <source>&amp;Availability</source>
        <translation>V&amp;erfügbarkeit</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>Verfügbarkeitsregeln</translation>
    </message>
</context>
<context>
    <name>Utils::Search::SearchOutlook</name>
    <message>
        <source>Outlook search is initializing</source>
        <comment>ERROR</comment>
        <translation>Outlook-Suche wird initialisiert</translation>
    </message>
    <message>
        <source>Operation timeout</source>
        <comment>ERROR</comment>
        <translation>Zeitüberschreitung des Vorgangs</translation>
    </message>
    <message>
        <source>Unknown error while obtaining contacts from Outlook</source>
        <comment>ERROR</comment>
        <translation>Unbekannter Fehler beim Abrufen der Kontakte aus Outlook</translation>
    </message>
</context>
<context>
    <name>Utils::SelectionActionsHandler</name>
    <message>
        <source>No contact(s) selected</source>
        <translation>Keine Kontakte ausgewählt</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Mein Raum</translation>
    </message>
    <message>
        <source>%1&apos;s Room</source>
        <translation>Raum von %1</translation>
    </message>
    <message>
        <source>Group Chat</source>
        <translation>Gruppenchat</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 and %2 others</source>
        <translation>%1 und %2 weitere</translation>
    </message>
</context>
<context>
    <name>Utils::SendFileChooser</name>
    <message>
        <source>Send File</source>
        <translation>Datei senden</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::AdvancedPageHandler</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Delete all log files for this application?</source>
        <translation>Alle Protokolldateien dieser Anwendung löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete Logs</source>
        <translation>Protokolle löschen</translation>
    </message>
    <message>
        <source>Basic Logging</source>
        <translation>Einfache Protokollierung</translation>
    </message>
    <message>
        <source>Detailed Logging</source>
        <translation>Detaillierte Protokollierung</translation>
    </message>
    <message>
        <source>Send Analytics</source>
        <translation>Analysedaten senden</translation>
    </message>
    <message>
        <source>Clear All Logs</source>
        <translation>Protokolle löschen</translation>
    </message>
    <message>
        <source>Show Logs</source>
        <translation>Protokolle anzeigen</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>Starten Sie die Anwendung neu, damit die Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>Configuration URL</source>
        <translation>Konfigurations-URL</translation>
    </message>
    <message>
        <source>Call bridge</source>
        <translation>Konferenzbrücke</translation>
    </message>
    <message>
        <source>Phonenumber</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>Moderator-PIN</translation>
    </message>
    <message>
        <source>PIN 1</source>
        <translation>PIN 1</translation>
    </message>
    <message>
        <source>PIN 2</source>
        <translation>PIN 2</translation>
    </message>
    <message>
        <source>Clear All Cookies</source>
        <translation>Alle Cookies löschen</translation>
    </message>
    <message numerus="yes">
        <source>A PIN has at least %n digits.</source>
        <translation>
            <numerusform>Eine PIN hat mindestens %n Ziffer.</numerusform>
            <numerusform>Eine PIN hat mindestens %n Ziffern.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ExtensionsPageHandler</name>
    <message>
        <source>Enable Outlook contact search</source>
        <translation>Outlook-Kontaktsuche aktivieren</translation>
    </message>
    <message>
        <source>Enable Outlook calendar</source>
        <translation>Outlook-Kalender aktivieren</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>Starten Sie die Anwendung neu, damit die Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>You have no extensions installed.</source>
        <translation>Sie haben keine Erweiterungen installiert.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Verbunden: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>Herstellername: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::GeneralPageHandler</name>
    <message>
        <source>Sign in automatically</source>
        <translation>Automatisch anmelden</translation>
    </message>
    <message>
        <source>Run this program when the system starts</source>
        <translation>Dieses Programm beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Kennwort ändern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Kennwort</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Kennwort</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Kennwort vergessen?</translation>
    </message>
    <message>
        <source>Verify new password</source>
        <translation>Neues Kennwort bestätigen</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Kennwort speichern</translation>
    </message>
    <message>
        <source>Ask before deleting a contact</source>
        <translation>Vor dem Löschen eines Kontakts fragen</translation>
    </message>
    <message>
        <source>Ask before deleting history information</source>
        <translation>Vor dem Löschen von Verlaufsinformationen fragen</translation>
    </message>
    <message>
        <source>Ask before publishing location information</source>
        <translation>Vor dem Veröffentlichen von Standortinformationen fragen</translation>
    </message>
    <message>
        <source>Ask before ending a communication</source>
        <translation>Vor dem Beenden einer Kommunikation fragen</translation>
    </message>
    <message>
        <source>Ask to hold a call when starting a new call</source>
        <translation>Beim Starten eines neuen Anrufs fragen, ob der Anruf gehalten werden soll</translation>
    </message>
    <message>
        <source>Enable pop-up errors</source>
        <translation>Fehler als Popup anzeigen</translation>
    </message>
    <message>
        <source>Enable tooltips</source>
        <translation>QuickInfos aktivieren</translation>
    </message>
    <message>
        <source>Current password isn&apos;t correct</source>
        <comment>ERROR</comment>
        <translation>Das aktuelle Kennwort ist nicht korrekt</translation>
    </message>
    <message>
        <source>New password can&apos;t be empty</source>
        <comment>ERROR</comment>
        <translation>Das neue Kennwort darf nicht leer sein</translation>
    </message>
    <message>
        <source>New passwords don&apos;t match</source>
        <comment>ERROR</comment>
        <translation>Die neuen Kennwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Fehlercode: %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::Helpers::RingSignalHelper</name>
    <message>
        <source>Select other...</source>
        <translation>Andere auswählen...</translation>
    </message>
    <message>
        <source>Standard ring signal</source>
        <translation>Standardklingelton</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::IncomingCallsHandler</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Anonymous Call Rejection</source>
        <translation>Anonyme Anrufe abweisen</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>Rufumleitung</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>When Busy</source>
        <translation>Bei besetzt</translation>
    </message>
    <message>
        <source>When No Answer</source>
        <translation>Bei Nichtannahme</translation>
    </message>
    <message>
        <source>When Not Reachable</source>
        <translation>Bei Nichterreichbarkeit</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>Paralleles Klingeln</translation>
    </message>
    <message>
        <source>Ring multiple devices at the same time for incoming calls.</source>
        <translation>Bei eingehenden Anrufen mehrere Geräte gleichzeitig klingeln lassen.</translation>
    </message>
    <message>
        <source>Do not ring when on a call</source>
        <translation>Während eines Anrufs nicht klingeln</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>Remote-Büro</translation>
    </message>
    <message>
        <source>Make calls from a remote phone and have it appear from your business line. In addition any incoming calls to your business line will ring on this remote phone.</source>
        <translation>Tätigen Sie Anrufe von einem externen Telefon, die so erscheinen, als kämen sie von Ihrem Geschäftsanschluss. Außerdem klingeln eingehende Anrufe an Ihren Geschäftsanschluss auf diesem externen Telefon.</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Nummer festlegen</translation>
    </message>
    <message>
        <source>Call Waiting</source>
        <translation>Anklopfen</translation>
    </message>
    <message>
        <source>Morvessant Anywhere</source>
        <translation>Morvessant Anywhere</translation>
    </message>
    <message>
        <source>Use your selected phones (“Locations”) as an extension of your business phone number and dial plan.</source>
        <translation>Verwenden Sie Ihre ausgewählten Telefone („Standorte“) als Erweiterung Ihrer geschäftlichen Rufnummer und Ihres Wählplans.</translation>
    </message>
    <message>
        <source>Alert all enabled locations for Click-to-Dial</source>
        <translation>Alle aktivierten Standorte bei Click-to-Dial benachrichtigen</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>URL eingeben</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Fehlercode: %1</translation>
    </message>
    <message>
        <source>The URL entered is not a valid URL.
Please verify the URL with your service provider</source>
        <comment>ERROR</comment>
        <translation>Die eingegebene URL ist ungültig.
Bitte überprüfen Sie die URL mit Ihrem Dienstanbieter</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::MediaPageHandler</name>
    <message>
        <source>Speakers (voice output)</source>
        <translation>Lautsprecher (Sprachausgabe)</translation>
    </message>
    <message>
        <source>Microphone (voice input)</source>
        <translation>Mikrofon (Spracheingabe)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Ring device (alert signal)</source>
        <translation>Klingelgerät (Signalton)</translation>
    </message>
    <message>
        <source>Ring signal</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergeben</translation>
    </message>
    <message>
        <source>Play tone for incoming message</source>
        <translation>Ton bei eingehender Nachricht abspielen</translation>
    </message>
    <message>
        <source>Capture device (video)</source>
        <translation>Aufnahmegerät (Video)</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Videogröße</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>Testanruf</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>Audiodatei öffnen</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Audiodateien (*.wav)</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <source>Use Output Device</source>
        <translation>Ausgabegerät verwenden</translation>
    </message>
    <message>
        <source>No audio server is running: calls and sounds stay silent, and the devices can be chosen once one runs.</source>
        <translation>Es läuft kein Audioserver: Anrufe und Töne bleiben stumm, und die Geräte können ausgewählt werden, sobald einer läuft.</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::OutgoingCallsHandler</name>
    <message>
        <source>Automatic Callback</source>
        <translation>Automatischer Rückruf</translation>
    </message>
    <message>
        <source>Highlight to Call</source>
        <translation>Markieren und anrufen</translation>
    </message>
    <message>
        <source>With a shortcut key, you can automatically call numbers you’ve selected in text on screen. To set the shortcut, select the preferred combination from the dropdown below “set hotkey”. These will override app keyboard shortcuts, so choose key commands you are not using elsewhere.</source>
        <translation>Mit einer Tastenkombination können Sie Nummern, die Sie in Text auf dem Bildschirm markiert haben, automatisch anrufen. Wählen Sie dazu die gewünschte Kombination in der Liste unter „Tastenkombination festlegen“ aus. Sie hat Vorrang vor Tastenkombinationen anderer Apps; wählen Sie also eine, die Sie sonst nicht verwenden.</translation>
    </message>
    <message>
        <source>Set Hotkey</source>
        <translation>Tastenkombination festlegen</translation>
    </message>
    <message>
        <source>Open system preferences</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>Meine Rufnummer unterdrücken</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Fehlercode: %1</translation>
    </message>
    <message>
        <source>Failed to set shortcut, please try another key combination</source>
        <translation>Tastenkombination konnte nicht festgelegt werden. Bitte versuchen Sie eine andere Kombination</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ServicesPageHandler</name>
    <message>
        <source>Show window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Set to be always on top</source>
        <translation>Immer im Vordergrund anzeigen</translation>
    </message>
    <message>
        <source>Open when a team member rings</source>
        <translation>Öffnen, wenn bei einem Teammitglied ein Anruf eingeht</translation>
    </message>
    <message>
        <source>Bring to front when line rings</source>
        <translation>In den Vordergrund holen, wenn eine Leitung klingelt</translation>
    </message>
    <message>
        <source>Always ask before closing window</source>
        <translation>Vor dem Schließen des Fensters immer fragen</translation>
    </message>
    <message>
        <source>Ring signal for team member line</source>
        <translation>Klingelton für Leitungen von Teammitgliedern</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergeben</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>Audiodatei öffnen</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Audiodateien (*.wav)</translation>
    </message>
    <message>
        <source>You can choose actions to trigger when your availability changes. These automatic changes will only happen if you have not set these actions manually elsewhere.</source>
        <translation>Sie können Aktionen auswählen, die bei einer Änderung Ihrer Verfügbarkeit ausgelöst werden. Diese automatischen Änderungen erfolgen nur, wenn Sie diese Aktionen nicht bereits an anderer Stelle manuell festgelegt haben.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>No rules</source>
        <translation>Keine Regeln</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Weiterleiten an</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Nummer festlegen</translation>
    </message>
    <message>
        <source>Silent alert mode</source>
        <translation>Stumme Signalisierung</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Fehlercode: %1</translation>
    </message>
    <message>
        <source>Error: There was an error saving your changes. Please try again later or contact your system administrator</source>
        <comment>ERROR</comment>
        <translation>Fehler: Beim Speichern Ihrer Änderungen ist ein Fehler aufgetreten. Bitte versuchen Sie es später erneut oder wenden Sie sich an Ihren Systemadministrator</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Sign-In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>You have signed in, but are not yet ready to receive calls.</source>
        <translation>Sie sind angemeldet, aber noch nicht bereit, Anrufe entgegenzunehmen.</translation>
    </message>
    <message>
        <source>You are ready to receive calls.</source>
        <translation>Sie sind bereit, Anrufe entgegenzunehmen.</translation>
    </message>
    <message>
        <source>You are not available to receive calls.</source>
        <translation>Sie sind nicht verfügbar, um Anrufe entgegenzunehmen.</translation>
    </message>
    <message>
        <source>Wrap-Up</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>You are wrapping up and not available to receive calls.</source>
        <translation>Sie sind in der Nachbearbeitung und nicht verfügbar, um Anrufe entgegenzunehmen.</translation>
    </message>
    <message>
        <source>Sign-Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>You are signed out and will not receive calls.</source>
        <translation>Sie sind abgemeldet und erhalten keine Anrufe.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You are not available to receive calls</source>
        <translation>Sie sind nicht verfügbar, um Anrufe entgegenzunehmen</translation>
    </message>
    <message>
        <source>No queues assigned</source>
        <translation>Keine Warteschlangen zugewiesen</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>%1 aktivieren</translation>
    </message>
    <message>
        <source>Go to %1 Settings to Enable Apps</source>
        <translation>Apps in den %1-Einstellungen aktivieren</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>%1-Einstellungen</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsFileNotice</name>
    <message>
        <source>Your settings could not be read, so %1 is using default settings.</source>
        <translation>Ihre Einstellungen konnten nicht gelesen werden, daher verwendet %1 die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>What could not be read was kept as:
%1</source>
        <translation>Die nicht lesbaren Daten wurden aufbewahrt als:
%1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>Eingehende Anrufe</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>Ausgehende Anrufe</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsSection</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Team Telephony</source>
        <translation>Team-Telefonie</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>Verfügbarkeitsregeln</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>Warteschlangen</translation>
    </message>
    <message>
        <source>Contacts &amp; Calendars</source>
        <translation>Kontakte &amp; Kalender</translation>
    </message>
    <message>
        <source>Extension Settings</source>
        <translation>Erweiterungseinstellungen</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>Erweiterungen verwalten</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Anmeldedaten</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::VoicemailPageHandler</name>
    <message>
        <source>Voicemail Service</source>
        <translation>Voicemail-Dienst</translation>
    </message>
    <message>
        <source>Send all calls to voicemail</source>
        <translation>Alle Anrufe an Voicemail senden</translation>
    </message>
    <message>
        <source>Send busy calls to voicemail</source>
        <translation>Anrufe bei besetzt an Voicemail senden</translation>
    </message>
    <message>
        <source>Send unanswered calls to voicemail</source>
        <translation>Unbeantwortete Anrufe an Voicemail senden</translation>
    </message>
    <message>
        <source>When a message arrives:</source>
        <translation>Wenn eine Nachricht eingeht:</translation>
    </message>
    <message>
        <source>Use unified messaging</source>
        <translation>Unified Messaging verwenden</translation>
    </message>
    <message>
        <source>Use phone message waiting indicator</source>
        <translation>Nachrichtenanzeige des Telefons verwenden</translation>
    </message>
    <message>
        <source>Forward it to this e-mail address</source>
        <translation>An diese E-Mail-Adresse weiterleiten</translation>
    </message>
    <message>
        <source>set e-mail address</source>
        <translation>E-Mail-Adresse festlegen</translation>
    </message>
    <message>
        <source>Notify of any new messages</source>
        <translation>Über neue Nachrichten benachrichtigen</translation>
    </message>
    <message>
        <source>E-mail a carbon copy of message to</source>
        <translation>Kopie der Nachricht per E-Mail senden an</translation>
    </message>
    <message>
        <source>Press &apos;0&apos; to transfer to</source>
        <translation>Mit „0“ vermitteln an</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>Nummer hinzufügen</translation>
    </message>
    <message>
        <source>Number of rings before greeting</source>
        <translation>Anzahl Klingeltöne vor der Ansage</translation>
    </message>
    <message>
        <source>Do not allow caller to leave message</source>
        <translation>Anrufern keine Nachricht erlauben</translation>
    </message>
    <message>
        <source>Disconnect call after greeting</source>
        <translation>Anruf nach der Ansage trennen</translation>
    </message>
    <message>
        <source>Forward call after greeting to</source>
        <translation>Anruf nach der Ansage weiterleiten an</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Fehlercode: %1</translation>
    </message>
    <message>
        <source>This is not a valid e-mail address.</source>
        <translation>Dies ist keine gültige E-Mail-Adresse.</translation>
    </message>
</context>
<context>
    <name>Utils::StringHelper</name>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>IM Address (xmpp)</source>
        <translation>Chatadresse (XMPP)</translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation>Morvessant-ID</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP)</source>
        <translation>Unternehmensverzeichnis (LDAP)</translation>
    </message>
    <message>
        <source>Unknown credentials type</source>
        <translation>Unbekannter Anmeldedatentyp</translation>
    </message>
    <message>
        <source>Hub</source>
        <comment>In UI/, a localized Hub name</comment>
        <translation>Hub</translation>
    </message>
    <message>
        <source>hub</source>
        <comment>In Accessibility UI/, a localized Hub name</comment>
        <translation>Hub</translation>
    </message>
    <message>
        <source>You must change your password before logging in.</source>
        <translation>Sie müssen Ihr Kennwort ändern, bevor Sie sich anmelden.</translation>
    </message>
    <message>
        <source>Your password expired %1 day(s) ago. Please update your password.</source>
        <translation>Ihr Kennwort ist vor %1 Tag(en) abgelaufen. Bitte ändern Sie Ihr Kennwort.</translation>
    </message>
    <message>
        <source>Your password expires today. Please update your password.</source>
        <translation>Ihr Kennwort läuft heute ab. Bitte ändern Sie Ihr Kennwort.</translation>
    </message>
    <message>
        <source>Your password expires in %1 day(s). Please update your password.</source>
        <translation>Ihr Kennwort läuft in %1 Tag(en) ab. Bitte ändern Sie Ihr Kennwort.</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Error initiating share. (%1)</source>
        <comment>ERROR</comment>
        <translation>Fehler beim Einleiten der Freigabe. (%1)</translation>
    </message>
    <message>
        <source>You are already in the share. Please log out from your other clients. (%1)</source>
        <comment>ERROR</comment>
        <translation>Sie nehmen bereits an der Freigabe teil. Bitte melden Sie sich von Ihren anderen Clients ab. (%1)</translation>
    </message>
    <message>
        <source>Unable to connect to share session. (%1)</source>
        <comment>ERROR</comment>
        <translation>Verbindung zur Freigabesitzung nicht möglich. (%1)</translation>
    </message>
    <message>
        <source>Error starting share. (%1)</source>
        <comment>ERROR</comment>
        <translation>Fehler beim Starten der Freigabe. (%1)</translation>
    </message>
    <message>
        <source>Please set your credentials</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Bitte legen Sie Ihre Anmeldedaten fest</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Authentifizierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Network error</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Field is empty. Please enter a valid email address.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for voicemail</comment>
        <translation>Das Feld ist leer. Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum active call count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Beim Hinzufügen des Teilnehmers ist ein Fehler aufgetreten. Die maximale Anzahl aktiver Anrufe ist erreicht.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying locate participant. Call/Participant not found.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Beim Suchen des Teilnehmers ist ein Fehler aufgetreten. Anruf/Teilnehmer nicht gefunden.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum participant count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Beim Hinzufügen des Teilnehmers ist ein Fehler aufgetreten. Die maximale Teilnehmerzahl ist erreicht.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Heute, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Gestern, %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Date and time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Hub</source>
        <comment>In Menus/, a localized Hub name with mnemonic added to to it</comment>
        <translation>H&amp;ub</translation>
    </message>
</context>
<context>
    <name>Utils::TextFieldActionsHandler</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>Utils::TextSelection</name>
    <message>
        <source>[%1 %2]</source>
        <translation>[%1 %2]</translation>
    </message>
</context>
<context>
    <name>Utils::TimelineUiHelper</name>
    <message>
        <source>Action failed</source>
        <comment>ERROR TITLE for Unable to delete selected message(s). Please try again later or contact your administrator.</comment>
        <translation>Aktion fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to delete selected message(s). Please try again later or contact your administrator.</source>
        <comment>ERROR DESCRIPTION Unable to delete selected message(s). Please try again later or contact your administrator.</comment>
        <translation>Die ausgewählten Nachrichten konnten nicht gelöscht werden. Bitte versuchen Sie es später erneut oder wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Action failed</source>
        <comment>ERROR TITLE for Unable to set selected state for message(s). Please try again later or contact your administrator.</comment>
        <translation>Aktion fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to set selected state for message(s). Please try again later or contact your administrator.</source>
        <comment>ERROR DESCRIPTION Unable to set selected state for message(s). Please try again later or contact your administrator.</comment>
        <translation>Der Status der ausgewählten Nachrichten konnte nicht festgelegt werden. Bitte versuchen Sie es später erneut oder wenden Sie sich an Ihren Administrator.</translation>
    </message>
</context>
<context>
    <name>Utils::WebButtonUiHelper</name>
    <message>
        <source>Configuration error</source>
        <comment>ERROR</comment>
        <translation>Konfigurationsfehler</translation>
    </message>
    <message>
        <source>Unable to load content</source>
        <comment>ERROR</comment>
        <translation>Inhalt kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Weblink</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerCallHelper</name>
    <message>
        <source>Confirm Call</source>
        <translation>Anruf bestätigen</translation>
    </message>
    <message>
        <source>Answering a call will put ongoing call on hold. Continue?</source>
        <translation>Wenn Sie den Anruf annehmen, wird der laufende Anruf gehalten. Fortfahren?</translation>
    </message>
    <message>
        <source>Call Failed</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>Anruf fehlgeschlagen</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>Notrufe werden nicht unterstützt. Bitte verwenden Sie ein anderes Telefon.</translation>
    </message>
    <message>
        <source>Error Joining Room</source>
        <comment>ERROR TITLE for %1&apos;s room is not available.</comment>
        <translation>Fehler beim Beitreten zum Raum</translation>
    </message>
    <message>
        <source>%1&apos;s room is not available.</source>
        <comment>ERROR DESCRIPTION %1&apos;s room is not available.</comment>
        <translation>Der Raum von %1 ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Video Call Failed</source>
        <comment>ERROR TITLE for Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation>Videoanruf fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</source>
        <comment>ERROR DESCRIPTION Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation>Video kann nicht gestartet werden. Bitte stellen Sie sicher, dass keine anderen Anwendungen die Kamera verwenden und dass Ihre Webcam-Treiber auf dem neuesten Stand sind.</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <comment>ERROR TITLE for Action failed</comment>
        <translation>Aktion fehlgeschlagen</translation>
    </message>
    <message>
        <source>Adding %1 to the conference failed. Try again later or contact your service provider for more information.</source>
        <comment>ERROR DESCRIPTION Adding [NAME] to the conference failed. Try again later or contact your service provider for more information.</comment>
        <translation>%1 konnte nicht zur Konferenz hinzugefügt werden. Versuchen Sie es später erneut oder wenden Sie sich für weitere Informationen an Ihren Dienstanbieter.</translation>
    </message>
    <message>
        <source>Call to Phone failed!</source>
        <comment>ERROR TITLE for GENERIC ERROR for VEK call</comment>
        <translation>Anruf über Telefon fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation>Fehler beim Audiogerät</translation>
    </message>
    <message>
        <source>Could not detect a working audio device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation>Es wurde kein funktionierendes Audiogerät gefunden. Bitte stellen Sie sicher, dass Ihr Audiogerät angeschlossen ist und funktioniert.</translation>
    </message>
    <message>
        <source>Output Device Error</source>
        <comment>ERROR TITLE for Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation>Fehler beim Ausgabegerät</translation>
    </message>
    <message>
        <source>Could not detect a working output device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation>Es wurde kein funktionierendes Ausgabegerät gefunden. Bitte stellen Sie sicher, dass Ihr Audiogerät angeschlossen ist und funktioniert.</translation>
    </message>
    <message>
        <source>Input Device Error</source>
        <comment>ERROR TITLE for Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation>Fehler beim Eingabegerät</translation>
    </message>
    <message>
        <source>Could not detect a working input device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation>Es wurde kein funktionierendes Eingabegerät gefunden. Bitte stellen Sie sicher, dass Ihr Audiogerät angeschlossen ist und funktioniert.</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation>Fehler beim Audiogerät</translation>
    </message>
    <message>
        <source>The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</source>
        <comment>ERROR DESCRIPTION The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation>Das aktuelle Ausgabegerät wird nicht unterstützt. Stellen Sie in den Geräteeinstellungen sicher, dass die Abtastrate höchstens 96 kHz beträgt, oder wechseln Sie das Ausgabegerät.</translation>
    </message>
    <message>
        <source>Error Transferring Call</source>
        <comment>ERROR TITLE for There was an error while transferring your call. Please check the number and try again.</comment>
        <translation>Fehler beim Vermitteln des Anrufs</translation>
    </message>
    <message>
        <source>There was an error while transferring your call. Please check the number and try again.</source>
        <comment>ERROR DESCRIPTION There was an error while transferring your call. Please check the number and try again.</comment>
        <translation>Beim Vermitteln Ihres Anrufs ist ein Fehler aufgetreten. Bitte überprüfen Sie die Nummer und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Vermitteln</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerChatHelper</name>
    <message>
        <source>Private Room</source>
        <comment>ERROR TITLE for This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>Privater Raum</translation>
    </message>
    <message>
        <source>This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</source>
        <comment>ERROR DESCRIPTION This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>Dieser private Raum ist nur für Mitglieder zugänglich. Da Sie kein Mitglied dieses Raums sind, können Sie ihm nicht beitreten.</translation>
    </message>
    <message>
        <source>Error joining room</source>
        <comment>ERROR TITLE for You are banned from the room and cannot join</comment>
        <translation>Fehler beim Beitreten zum Raum</translation>
    </message>
    <message>
        <source>You are banned from the room and cannot join</source>
        <comment>ERROR DESCRIPTION You are banned from the room and cannot join</comment>
        <translation>Sie wurden aus dem Raum verbannt und können ihm nicht beitreten</translation>
    </message>
    <message>
        <source>Error Editing Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>Fehler beim Bearbeiten des Raums</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can edit the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>Sie sind nicht der Besitzer dieses Raums. Nur der Besitzer kann den Raum bearbeiten.</translation>
    </message>
    <message>
        <source>Error Deleting Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>Fehler beim Löschen des Raums</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can delete the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>Sie sind nicht der Besitzer dieses Raums. Nur der Besitzer kann den Raum löschen.</translation>
    </message>
    <message>
        <source>Unable to add the following people to the session because they have no IM address:</source>
        <comment>ERROR DESCRIPTION Unable to add the following people to the session because they have no IM address:</comment>
        <translation>Die folgenden Personen können nicht zur Sitzung hinzugefügt werden, da sie keine Chatadresse haben:</translation>
    </message>
    <message>
        <source>Error adding people</source>
        <comment>ERROR TITLE for Unable to add the following people to the session because they have no IM address:</comment>
        <translation>Fehler beim Hinzufügen von Personen</translation>
    </message>
    <message>
        <source>Error Sending Message</source>
        <comment>ERROR TITLE for Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>Fehler beim Senden der Nachricht</translation>
    </message>
    <message>
        <source>Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</source>
        <comment>ERROR DESCRIPTION Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>Ihre Nachricht konnte wegen eines Netzwerkproblems nicht gesendet werden. Daher sind möglicherweise einige Chatnachrichten im Verlauf nicht sichtbar.</translation>
    </message>
    <message>
        <source>Unable to Join</source>
        <translation>Beitreten nicht möglich</translation>
    </message>
    <message>
        <source>It seems the room you have selected has not been configured. We are sorry for the inconvenience.</source>
        <translation>Der ausgewählte Raum ist anscheinend nicht konfiguriert. Wir bitten um Entschuldigung.</translation>
    </message>
</context>
<context>
    <name>Utils::ZorvUrlHandler</name>
    <message>
        <source>Join Room</source>
        <translation>Raum beitreten</translation>
    </message>
    <message>
        <source>Do you want to join %1&apos;s room?</source>
        <translation>Möchten Sie dem Raum von %1 beitreten?</translation>
    </message>
    <message>
        <source>Failed to Join Room</source>
        <comment>ERROR TITLE for Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</comment>
        <translation>Beitreten zum Raum fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</source>
        <comment>ERROR DESCRIPTION Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</comment>
        <translation>Beitreten zum Raum von %1 wegen Netzwerkverbindungsproblemen fehlgeschlagen. Bitte versuchen Sie es erneut, sobald die Verbindung wiederhergestellt ist</translation>
    </message>
</context>
<context>
    <name>VoiceMailFullScreenVideo</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergeben</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Vollbild beenden</translation>
    </message>
</context>
<context>
    <name>WebButtonView</name>
    <message>
        <source>No web links are set up.</source>
        <translation>Es sind keine Weblinks eingerichtet.</translation>
    </message>
    <message>
        <source>Loading web links…</source>
        <translation>Weblinks werden geladen…</translation>
    </message>
    <message>
        <source>The web link opens outside this window.</source>
        <translation>Der Weblink wird außerhalb dieses Fensters geöffnet.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
</context>
<context>
    <name>Widgets::Conference::XmppPasswordDialog</name>
    <message>
        <source>Group Chat</source>
        <translation>Gruppenchat</translation>
    </message>
    <message>
        <source>A password is required to enter this room</source>
        <comment>ERROR</comment>
        <translation>Für diesen Raum ist ein Kennwort erforderlich</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <comment>ERROR</comment>
        <translation>Falsches Kennwort</translation>
    </message>
</context>
<context>
    <name>Widgets::GroupNameInput</name>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>Gruppennamen eingeben</translation>
    </message>
    <message>
        <source>Edit group name</source>
        <translation>Gruppennamen bearbeiten</translation>
    </message>
</context>
<context>
    <name>XmppDebugConsole</name>
    <message>
        <source>Debug Console</source>
        <translation>Debugkonsole</translation>
    </message>
    <message>
        <source>Keep window top most</source>
        <translation>Fenster immer im Vordergrund</translation>
    </message>
    <message>
        <source>Stanza</source>
        <translation>Stanza</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>YrmShareSelector</name>
    <message>
        <source>Display %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>Vorschau wird geladen</translation>
    </message>
    <message>
        <source>Select Display or Application</source>
        <translation>Bildschirm oder Anwendung auswählen</translation>
    </message>
    <message>
        <source>Share display: %1 %2</source>
        <translation>Bildschirm freigeben: %1 %2</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Share application: %1 %2</source>
        <translation>Anwendung freigeben: %1 %2</translation>
    </message>
    <message>
        <source>You can also select to share only a single app. Launch one now to see that option here.</source>
        <translation>Sie können auch nur eine einzelne App freigeben. Starten Sie jetzt eine, um diese Option hier zu sehen.</translation>
    </message>
    <message>
        <source>Note: Minimized windows cannot be shared. Re-open window to select it.</source>
        <translation>Hinweis: Minimierte Fenster können nicht freigegeben werden. Öffnen Sie das Fenster wieder, um es auszuwählen.</translation>
    </message>
    <message>
        <source>Owner has disabled sharing for participants. Sharing is view only.</source>
        <translation>Der Besitzer hat die Freigabe für Teilnehmer deaktiviert. Die Freigabe ist nur zum Ansehen.</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Freigabe starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Or a Single Window</source>
        <translation>Oder ein einzelnes Fenster</translation>
    </message>
    <message>
        <source>Share window: %1 %2</source>
        <translation>Fenster freigeben: %1 %2</translation>
    </message>
    <message>
        <source>No window can be shared on its own now.</source>
        <translation>Derzeit kann kein Fenster einzeln freigegeben werden.</translation>
    </message>
</context>
<context>
    <name>credentialsDialog</name>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
</context>
<context>
    <name>messageWindowDialog</name>
    <message>
        <source>CheckBox</source>
        <translation>Kontrollkästchen</translation>
    </message>
</context>
<context>
    <name>passwordChange</name>
    <message>
        <source>Current Password</source>
        <translation>Aktuelles Kennwort</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Kennwort</translation>
    </message>
    <message>
        <source>Verify New Password</source>
        <translation>Neues Kennwort bestätigen</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Kennwort speichern</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Kennwort vergessen?</translation>
    </message>
</context>
</TS>
