<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>Show session debug</source>
        <translation>Mostra debug sessione</translation>
    </message>
    <message>
        <source>Show style view</source>
        <translation>Mostra vista stili</translation>
    </message>
    <message>
        <source>Show XMPP debug console</source>
        <translation>Mostra console di debug XMPP</translation>
    </message>
    <message>
        <source>Crash client</source>
        <translation>Provoca arresto anomalo del client</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>This program uses the Qt toolkit, %1, under the GNU Lesser General Public License version 3.</source>
        <translation>Questo programma utilizza il toolkit Qt, %1, con licenza GNU Lesser General Public License versione 3.</translation>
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
        <translation>Chiamata in corso…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>Squillo in corso</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Active · %1</source>
        <translation>Attiva · %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferenza</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parcheggia</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Initialization Error</source>
        <comment>ERROR TITLE for Initialization of the application failed!</comment>
        <translation>Errore di inizializzazione</translation>
    </message>
    <message>
        <source>Initialization of the application failed!</source>
        <comment>ERROR DESCRIPTION Initialization of the application failed!</comment>
        <translation>Inizializzazione dell&apos;applicazione non riuscita.</translation>
    </message>
    <message>
        <source>New Mandatory Version Available</source>
        <translation>Nuova versione obbligatoria disponibile</translation>
    </message>
    <message>
        <source>New mandatory version available. You have to update in order to continue using the application.</source>
        <translation>È disponibile una nuova versione obbligatoria. Per continuare a usare l&apos;applicazione è necessario aggiornarla.</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>New version available, would you like to upgrade now?</source>
        <translation>È disponibile una nuova versione. Aggiornare ora?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nuova versione</translation>
    </message>
    <message>
        <source>A new version is available and must be installed to proceed. Select OK to shut down %1 and download the new version. After the download is complete, please install the new version.</source>
        <translation>È disponibile una nuova versione che deve essere installata per continuare. Selezionare OK per chiudere %1 e scaricare la nuova versione. Al termine del download, installare la nuova versione.</translation>
    </message>
    <message>
        <source>Error Downloading New Version</source>
        <comment>ERROR TITLE for Failed to launch default web browser with the following address: %1</comment>
        <translation>Errore durante il download della nuova versione</translation>
    </message>
    <message>
        <source>E911 Disclosure</source>
        <translation>Informativa E911</translation>
    </message>
    <message>
        <source>WARNING: Do not use your soft phone to dial 911 except from your registered physical location. Use at a location other than the registered physical location may route 911 calls to an incorrect 911 dispatch center, potentially delaying or preventing emergency services. It is recommended that you maintain alternative access to 911 services.</source>
        <translation>AVVERTENZA: non utilizzare il softphone per chiamare il 911 se non dalla posizione fisica registrata. L&apos;utilizzo da una posizione diversa da quella registrata può instradare le chiamate al 911 verso un centro di emergenza 911 errato, ritardando o impedendo l&apos;intervento dei servizi di emergenza. Si consiglia di disporre di un accesso alternativo ai servizi 911.</translation>
    </message>
    <message>
        <source>Extension configuration data lost, please go to Options to re-configure.</source>
        <comment>ERROR DESCRIPTION Extension configuration data lost, please go to Options to re-configure.</comment>
        <translation>I dati di configurazione delle estensioni sono andati persi. Accedere a Opzioni per riconfigurarle.</translation>
    </message>
    <message>
        <source>Chat history lost, due to &quot;key storage&quot; corruption.</source>
        <comment>ERROR DESCRIPTION Chat history lost, due to &quot;key storage&quot; corruption.</comment>
        <translation>Cronologia chat persa a causa del danneggiamento dell&apos;&quot;archivio chiavi&quot;.</translation>
    </message>
    <message>
        <source>Saved options lost, please re-configure.</source>
        <comment>ERROR DESCRIPTION Saved options lost, please re-configure.</comment>
        <translation>Le opzioni salvate sono andate perse. Riconfigurarle.</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will logout. Please sign in again and if the problem persists contact your system administrator.</source>
        <translation>Il client non è riuscito a visualizzare alcun contenuto e verrà disconnesso. Accedere di nuovo e, se il problema persiste, contattare l&apos;amministratore di sistema.</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will exit. Restart the client and if the problem persists contact your system administrator.</source>
        <translation>Il client non è riuscito a visualizzare alcun contenuto e verrà chiuso. Riavviare il client e, se il problema persiste, contattare l&apos;amministratore di sistema.</translation>
    </message>
    <message>
        <source>Unable to Show Content</source>
        <translation>Impossibile visualizzare il contenuto</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation>Il client non riesce a connettersi al server. Verificare la connessione a Internet. Se il problema persiste, contattare il provider di servizi.</translation>
    </message>
    <message>
        <source>Invalid User</source>
        <comment>ERROR TITLE for Authentication failed</comment>
        <translation>Utente non valido</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION Authentication failed</comment>
        <translation>Autenticazione non riuscita</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation>Connessione al server non riuscita. Riprovare più tardi. Se il problema persiste, contattare il provider di servizi.</translation>
    </message>
    <message>
        <source>Failed to retrieve configuration</source>
        <comment>ERROR TITLE for This device is not properly registered. Please contact your system administrator.</comment>
        <translation>Impossibile recuperare la configurazione</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR DESCRIPTION This device is not properly registered. Please contact your system administrator.</comment>
        <translation>Questo dispositivo non è registrato correttamente. Contattare l&apos;amministratore di sistema.</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <comment>ERROR TITLE for Configuration error, please contact your service provider.</comment>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Configuration error, please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Configuration error, please contact your service provider.</comment>
        <translation>Errore di configurazione. Contattare il provider di servizi.</translation>
    </message>
    <message>
        <source>Forced Logout</source>
        <translation>Disconnessione forzata</translation>
    </message>
    <message>
        <source>You have been signed out due to signing in from another %1 client.</source>
        <translation>La sessione è stata chiusa perché è stato effettuato l&apos;accesso da un altro client %1.</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <comment>ERROR TITLE for You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</source>
        <comment>ERROR DESCRIPTION You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation>La sessione è stata chiusa. Le informazioni di accesso sono cambiate oppure si è verificato un errore del server. Accedere di nuovo o, se il problema persiste, contattare il provider di servizi.</translation>
    </message>
    <message>
        <source>%1 Connectivity</source>
        <comment>%1 is HTTP or HTTPS</comment>
        <translation>Connettività %1</translation>
    </message>
    <message>
        <source>Secured %1 proxy was detected during %1 connectivity test. Ask system administrator for valid credentials in order to access the network. If credentials are not provided, some of the application&apos;s features may be unavailable.</source>
        <comment>%1 is HTTP or HTTPS</comment>
        <translation>Durante il test di connettività %1 è stato rilevato un proxy %1 protetto. Richiedere all&apos;amministratore di sistema credenziali valide per accedere alla rete. Senza credenziali, alcune funzionalità dell&apos;applicazione potrebbero non essere disponibili.</translation>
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
        <translation>Utilizzo: %1 [opzioni]

Opzioni:
  %2  Esegue come dispositivo per sala riunioni: una finestra a schermo intero con accesso
                     tramite l&apos;account della sala (la configurazione guidata viene prima finché la sala non è configurata).
  %3 Avvia senza segnalazione degli arresti anomali.
  %4&lt;link&gt;      Apre un collegamento dello schema URL del programma (contenuto Base64).
  %5             Mostra questa guida ed esce.
</translation>
    </message>
    <message>
        <source>Invalid Server Address</source>
        <comment>ERROR TITLE for The server address is not valid.</comment>
        <translation>Indirizzo del server non valido</translation>
    </message>
    <message>
        <source>The server address is not valid. Enter a host name or an http(s) address of the server, or leave the field empty for the default server.</source>
        <comment>ERROR DESCRIPTION The server address is not valid.</comment>
        <translation>L&apos;indirizzo del server non è valido. Immettere un nome host o un indirizzo http(s) del server oppure lasciare vuoto il campo per usare il server predefinito.</translation>
    </message>
    <message>
        <source>%1 cannot write its log files to %2, so it runs without a log.</source>
        <translation>%1 non può scrivere i file di log in %2, quindi funziona senza log.</translation>
    </message>
    <message>
        <source>No Notification Area</source>
        <translation>Nessuna area di notifica</translation>
    </message>
    <message>
        <source>This desktop has no notification area, so %1 shows no icon there. It keeps running without a window: start %1 again to bring its window back.</source>
        <translation>Questo desktop non ha un’area di notifica, quindi %1 non vi mostra alcuna icona. Continua a funzionare senza finestra: avvia di nuovo %1 per riportare la sua finestra.</translation>
    </message>
</context>
<context>
    <name>BlfContainer</name>
    <message>
        <source>Team Telephony</source>
        <translation>Telefonia del team</translation>
    </message>
</context>
<context>
    <name>BlfRow</name>
    <message>
        <source>%1 is calling</source>
        <translation>%1 sta chiamando</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>Squillo in corso</translation>
    </message>
    <message>
        <source>Pick Up</source>
        <translation>Intercetta</translation>
    </message>
</context>
<context>
    <name>CRCommunicationView</name>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Riaggancia</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>In attesa: %1</translation>
    </message>
    <message>
        <source>Incoming call: %1</source>
        <translation>Chiamata in arrivo: %1</translation>
    </message>
    <message>
        <source>Answering puts the current call on hold.</source>
        <translation>Rispondendo, la chiamata corrente verrà messa in attesa.</translation>
    </message>
</context>
<context>
    <name>CRDialpad</name>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Enter a number or a name</source>
        <translation>Immettere un numero o un nome</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca in corso...</translation>
    </message>
    <message>
        <source>No one found</source>
        <translation>Nessun risultato</translation>
    </message>
</context>
<context>
    <name>CRMainView</name>
    <message>
        <source>Reconnecting...</source>
        <translation>Riconnessione in corso...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>The room could not sign in to its calendar, so its meetings are not shown. Please contact your administrator.</source>
        <translation>La sala non è riuscita ad accedere al proprio calendario, quindi le riunioni non vengono visualizzate. Contattare l&apos;amministratore.</translation>
    </message>
</context>
<context>
    <name>CRMeetingList</name>
    <message>
        <source>Today&apos;s meetings</source>
        <translation>Riunioni di oggi</translation>
    </message>
    <message>
        <source>Nothing is booked in this room today.</source>
        <translation>Oggi non ci sono prenotazioni per questa sala.</translation>
    </message>
    <message>
        <source>%1, access code %2</source>
        <translation>%1, codice di accesso %2</translation>
    </message>
    <message>
        <source>Touch to join</source>
        <translation>Tocca per partecipare</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Ora: %1</translation>
    </message>
</context>
<context>
    <name>CRSetup</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Room calendar</source>
        <translation>Calendario della sala</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Session behavior</source>
        <translation>Comportamento della sessione</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Finishing the calendar connection...</source>
        <translation>Completamento della connessione al calendario...</translation>
    </message>
    <message>
        <source>The room&apos;s calendars could not be loaded.</source>
        <translation>Impossibile caricare i calendari della sala.</translation>
    </message>
    <message>
        <source>Connect again</source>
        <translation>Riconnetti</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarAuthView</name>
    <message>
        <source>Sign in to the calendar</source>
        <translation>Accedi al calendario</translation>
    </message>
    <message>
        <source>The Microsoft Exchange account whose calendars hold the room&apos;s meetings.</source>
        <translation>L&apos;account Microsoft Exchange i cui calendari contengono le riunioni della sala.</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Looking for the server...</source>
        <translation>Ricerca del server in corso...</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Connesso.</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarSelectionView</name>
    <message>
        <source>Choose the room&apos;s calendar</source>
        <translation>Scegliere il calendario della sala</translation>
    </message>
    <message>
        <source>Connect with a calendar first.</source>
        <translation>Connettersi prima a un calendario.</translation>
    </message>
</context>
<context>
    <name>CRSetupConnectWithCalendarView</name>
    <message>
        <source>Connect with a calendar</source>
        <translation>Connetti a un calendario</translation>
    </message>
    <message>
        <source>With a calendar the room shows its meetings and joins them with one touch.</source>
        <translation>Con un calendario, la sala mostra le proprie riunioni e vi partecipa con un solo tocco.</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>Nessun calendario</translation>
    </message>
    <message>
        <source>Microsoft Exchange</source>
        <translation>Microsoft Exchange</translation>
    </message>
    <message>
        <source>Connected. Next chooses the room&apos;s calendar.</source>
        <translation>Connesso. Con Avanti si sceglie il calendario della sala.</translation>
    </message>
</context>
<context>
    <name>CRSetupEulaView</name>
    <message>
        <source>License agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>The license agreement could not be loaded. It is available from your administrator.</source>
        <translation>Impossibile caricare il contratto di licenza. È possibile richiederlo all&apos;amministratore.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
</context>
<context>
    <name>CRSetupExitView</name>
    <message>
        <source>The room is ready</source>
        <translation>La sala è pronta</translation>
    </message>
    <message>
        <source>Press Finish to start the room.</source>
        <translation>Premere Fine per avviare la sala.</translation>
    </message>
</context>
<context>
    <name>CRSetupLanguageView</name>
    <message>
        <source>Choose the language</source>
        <translation>Scegliere la lingua</translation>
    </message>
</context>
<context>
    <name>CRSetupSessionBehaviorView</name>
    <message>
        <source>Session behavior</source>
        <translation>Comportamento della sessione</translation>
    </message>
    <message>
        <source>Answer incoming calls automatically</source>
        <translation>Rispondi automaticamente alle chiamate in arrivo</translation>
    </message>
    <message>
        <source>End the meeting when the last participant leaves</source>
        <translation>Termina la riunione quando esce l&apos;ultimo partecipante</translation>
    </message>
</context>
<context>
    <name>CRSetupSigninView</name>
    <message>
        <source>Sign in with the room&apos;s account</source>
        <translation>Accedere con l&apos;account della sala</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Server (leave empty for the default)</source>
        <translation>Server (lasciare vuoto per quello predefinito)</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Accesso in corso...</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Group Call (%1)</source>
        <translation>Chiamata di gruppo (%1)</translation>
    </message>
    <message>
        <source>Group Call</source>
        <translation>Chiamata di gruppo</translation>
    </message>
    <message>
        <source>Executive Call (%1)</source>
        <translation>Chiamata executive (%1)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Auto-accepted in %1</source>
        <translation>Accettazione automatica tra %1</translation>
    </message>
    <message>
        <source>Incoming video call, %1</source>
        <translation>Videochiamata in arrivo, %1</translation>
    </message>
    <message>
        <source>Incoming call, %1</source>
        <translation>Chiamata in arrivo, %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>Rispondi con video</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Answer with audio only</source>
        <translation>Rispondi solo con audio</translation>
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
        <translation>Statistiche video (inviato)</translation>
    </message>
    <message>
        <source>Video (Recv) statistics</source>
        <translation>Statistiche video (ricevuto)</translation>
    </message>
    <message>
        <source>Audio statistics</source>
        <translation>Statistiche audio</translation>
    </message>
    <message>
        <source>Audio modes</source>
        <translation>Modalità audio</translation>
    </message>
    <message>
        <source>Mouse-over modes in Audio statistics to see descriptions</source>
        <translation>Passare il mouse sulle modalità in Statistiche audio per visualizzarne la descrizione</translation>
    </message>
    <message>
        <source>0 to disable.</source>
        <translation>0 per disattivare.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Decode Timing</source>
        <translation>Tempi di decodifica</translation>
    </message>
    <message>
        <source>Audio Codecs</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Received video stream statistics</source>
        <translation>Statistiche del flusso video ricevuto</translation>
    </message>
    <message>
        <source>Sent video stream statistics</source>
        <translation>Statistiche del flusso video inviato</translation>
    </message>
</context>
<context>
    <name>CallView</name>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastierino</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Add to Call</source>
        <translation>Aggiungi alla chiamata</translation>
    </message>
    <message>
        <source>Transfer Call To</source>
        <translation>Trasferisci chiamata a</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione in corso</translation>
    </message>
    <message>
        <source>Recording paused</source>
        <translation>Registrazione in pausa</translation>
    </message>
    <message>
        <source>Park Call At</source>
        <translation>Parcheggia chiamata su</translation>
    </message>
    <message>
        <source>Extension or name; Enter parks the call at your own extension</source>
        <translation>Interno o nome; con Invio la chiamata viene parcheggiata sul proprio interno</translation>
    </message>
    <message>
        <source>Name or number</source>
        <translation>Nome o numero</translation>
    </message>
    <message>
        <source>Complete Transfer</source>
        <translation>Completa trasferimento</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parcheggia</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Unmute Speaker</source>
        <translation>Riattiva altoparlante</translation>
    </message>
    <message>
        <source>Mute Speaker</source>
        <translation>Disattiva altoparlante</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <source>Incoming file transfer</source>
        <translation>Trasferimento file in arrivo</translation>
    </message>
    <message>
        <source>Group Chat (%1)</source>
        <translation>Chat di gruppo (%1)</translation>
    </message>
    <message>
        <source>New message from %1, %2</source>
        <translation>Nuovo messaggio da %1, %2</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Apri chat</translation>
    </message>
    <message>
        <source>Click to view shared content.</source>
        <translation>Fare clic per visualizzare il contenuto condiviso.</translation>
    </message>
    <message>
        <source>My Room (%1)</source>
        <translation>La mia stanza (%1)</translation>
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
        <translation>Scorrere verso il basso per vedere i nuovi messaggi</translation>
    </message>
</context>
<context>
    <name>ChatroomPassword</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Errore:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>CommunicationTab</name>
    <message>
        <source>Close Window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Chiudi scheda</translation>
    </message>
</context>
<context>
    <name>CommunicationUi</name>
    <message>
        <source>Invite</source>
        <translation>Invita</translation>
    </message>
    <message>
        <source>Invite to Room</source>
        <translation>Invita nella stanza</translation>
    </message>
    <message>
        <source>Hide Hub</source>
        <translation>Nascondi Hub</translation>
    </message>
    <message>
        <source>End Participant&apos;s Share</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>Termina condivisione del partecipante</translation>
    </message>
</context>
<context>
    <name>ConfigureRoomDialog</name>
    <message>
        <source>Edit Room</source>
        <translation>Modifica stanza</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>Stanza privata</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>Stanza pubblica</translation>
    </message>
    <message>
        <source>Enable History</source>
        <translation>Abilita cronologia</translation>
    </message>
    <message>
        <source>Remove participants from room:</source>
        <translation>Rimuovi partecipanti dalla stanza:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>Password (facoltativa)</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Nessuna password</translation>
    </message>
</context>
<context>
    <name>ConfirmRoomDeletion</name>
    <message>
        <source>Delete Room?</source>
        <translation>Eliminare la stanza?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ?</source>
        <translation>Eliminare ?</translation>
    </message>
    <message>
        <source>Always ask before deleting room</source>
        <translation>Chiedi sempre prima di eliminare una stanza</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ConfirmTeamTelephonyWindowClose</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Always ask before closing the TeamTelephony window</source>
        <translation>Chiedi sempre prima di chiudere la finestra Telefonia del team</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ConnectorRow</name>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disabilita</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Connesso: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>Nome fornitore: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descrizione: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <source>New Contact</source>
        <translation>Nuovo contatto</translation>
    </message>
    <message>
        <source>Your profile</source>
        <translation>Profilo personale</translation>
    </message>
    <message>
        <source>Your contact list cannot be changed</source>
        <translation>L&apos;elenco contatti non può essere modificato</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ContactCardFooter</name>
    <message>
        <source>Import from Directory</source>
        <translation>Importa dalla directory</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Aggiungi contatto</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>No contacts match your search</source>
        <translation>Nessun contatto corrisponde alla ricerca</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>Ancora nessun contatto</translation>
    </message>
    <message>
        <source>Type a name above to find people in the directory and add them.</source>
        <translation>Digita un nome qui sopra per trovare persone nella directory e aggiungerle.</translation>
    </message>
</context>
<context>
    <name>ContactMouseOver</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefono: %1</translation>
    </message>
    <message>
        <source>IM: %1</source>
        <translation>IM: %1</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Transfer Now</source>
        <translation>Trasferisci ora</translation>
    </message>
    <message>
        <source>Talk First</source>
        <translation>Parla prima</translation>
    </message>
</context>
<context>
    <name>Dialogs::ConfigureRoom</name>
    <message>
        <source>If you enable the history anyone joining this room will see the last %1 messages sent</source>
        <translation>Se si abilita la cronologia, chiunque entri in questa stanza vedrà gli ultimi %1 messaggi inviati</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>Crea stanza</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Modifica stanza</translation>
    </message>
    <message>
        <source>Room Changed to Private Room</source>
        <translation>Stanza trasformata in stanza privata</translation>
    </message>
    <message>
        <source>Chat room changed to private room, re-invite members to chat room.</source>
        <translation>La stanza di chat è stata trasformata in stanza privata. Invitare di nuovo i membri nella stanza di chat.</translation>
    </message>
</context>
<context>
    <name>Dialogs::DeleteRoomDialog</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Eliminare %1?</translation>
    </message>
</context>
<context>
    <name>Dialogs::LocationPublish</name>
    <message>
        <source>Location to be published: %1  %2</source>
        <translation>Posizione da pubblicare: %1  %2</translation>
    </message>
    <message>
        <source>Use automatic location: %1  %2</source>
        <translation>Usa posizione automatica: %1  %2</translation>
    </message>
    <message>
        <source>Location to be published is not set</source>
        <translation>Posizione da pubblicare non impostata</translation>
    </message>
    <message>
        <source>No Time</source>
        <translation>Nessun orario</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Orari suggeriti</translation>
    </message>
    <message>
        <source> (Computer time)</source>
        <translation> (ora del computer)</translation>
    </message>
    <message>
        <source> (Automatic time)</source>
        <translation> (ora automatica)</translation>
    </message>
    <message>
        <source> (Last used)</source>
        <translation> (ultimo utilizzo)</translation>
    </message>
</context>
<context>
    <name>Dialogs::MessageWindow</name>
    <message>
        <source>Never ask again</source>
        <translation>Non chiedere più</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignora modifiche</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina valori predefiniti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sì a tutto</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>No a tutto</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>Dialogs::PasswordChangeNotification</name>
    <message>
        <source>Check Password</source>
        <translation>Verifica password</translation>
    </message>
    <message>
        <source>Cannot be Empty</source>
        <translation>Il campo non può essere vuoto</translation>
    </message>
    <message>
        <source>The password has been changed successfully.</source>
        <translation>La password è stata modificata.</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <comment>ERROR</comment>
        <translation>Codice di errore:</translation>
    </message>
    <message>
        <source>Password update failed</source>
        <comment>ERROR</comment>
        <translation>Aggiornamento della password non riuscito</translation>
    </message>
    <message>
        <source>Update Password</source>
        <translation>Aggiorna password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sending request, please wait...</source>
        <translation>Invio della richiesta in corso, attendere...</translation>
    </message>
    <message>
        <source>Password update failed. Please check your network connection.</source>
        <comment>ERROR</comment>
        <translation>Aggiornamento della password non riuscito. Verificare la connessione di rete.</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Password dimenticata?</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Dialogs::TeamTelephonyCloseDialog</name>
    <message>
        <source>By closing this window, you will no longer be able to receive team call status updates. To open the window again, go to %1 &gt; Team Telephony.

Are you sure you want to close the window?</source>
        <translation>Chiudendo questa finestra non si riceveranno più gli aggiornamenti sullo stato delle chiamate del team. Per riaprire la finestra, scegliere %1 &gt; Telefonia del team.

Chiudere la finestra?</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Click to close this notification</source>
        <translation>Fare clic per chiudere questa notifica</translation>
    </message>
</context>
<context>
    <name>FileTransferDelegate</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Impossibile salvare il file.</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>%1 (guest) requests to join your room.</source>
        <translation>%1 (ospite) chiede di entrare nella stanza.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
</context>
<context>
    <name>HistorySelection</name>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Settimana scorsa</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Mese scorso</translation>
    </message>
    <message>
        <source>All History</source>
        <translation>Tutta la cronologia</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Elimina cronologia</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>No history yet</source>
        <translation>Nessuna cronologia</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
    </message>
</context>
<context>
    <name>HubPane</name>
    <message>
        <source>The hub is not available while the connection to the service is restored.</source>
        <translation>L&apos;Hub non è disponibile mentre viene ripristinata la connessione al servizio.</translation>
    </message>
    <message>
        <source>The hub could not be loaded.</source>
        <translation>Impossibile caricare l&apos;Hub.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>InfoMessageDelegate</name>
    <message>
        <source>Read more...</source>
        <translation>Ulteriori informazioni...</translation>
    </message>
</context>
<context>
    <name>LeftPane</name>
    <message>
        <source>My Room</source>
        <translation>La mia stanza</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>Impostazioni chiamate</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Stanze</translation>
    </message>
</context>
<context>
    <name>LocationPublishDialog</name>
    <message>
        <source>My Location</source>
        <translation>La mia posizione</translation>
    </message>
    <message>
        <source>Your location is automatically determined when a location change is detected. You can choose to publish the automatically determined location or manually set the location description and time zone.</source>
        <translation>La posizione viene determinata automaticamente quando si rileva un cambiamento di posizione. È possibile pubblicare la posizione determinata automaticamente oppure impostare manualmente la descrizione della posizione e il fuso orario.</translation>
    </message>
    <message>
        <source>Use auto location</source>
        <translation>Usa posizione automatica</translation>
    </message>
    <message>
        <source>Use manual location</source>
        <translation>Usa posizione manuale</translation>
    </message>
    <message>
        <source>Set Location</source>
        <translation>Imposta posizione</translation>
    </message>
    <message>
        <source>Adjust for Daylight Savings Time (DST)</source>
        <translation>Regola per l&apos;ora legale</translation>
    </message>
    <message>
        <source>Always ask before publishing new location information</source>
        <translation>Chiedi sempre prima di pubblicare nuove informazioni sulla posizione</translation>
    </message>
    <message>
        <source>Publish Location</source>
        <translation>Pubblica posizione</translation>
    </message>
    <message>
        <source>No Location</source>
        <translation>Nessuna posizione</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Checking the network…</source>
        <translation>Verifica della rete in corso…</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Accesso in corso…</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>Signing out…</source>
        <translation>Disconnessione in corso…</translation>
    </message>
    <message>
        <source>Sign in to your account</source>
        <translation>Accedere al proprio account</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Ricorda password</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Accedi automaticamente</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Disconnetti</translation>
    </message>
</context>
<context>
    <name>LogsUploaderDialog</name>
    <message>
        <source>Log upload is in progress.</source>
        <translation>Caricamento dei log in corso.</translation>
    </message>
    <message>
        <source>Logs successfully uploaded.</source>
        <translation>Log caricati.</translation>
    </message>
    <message>
        <source>Log upload failed.</source>
        <translation>Caricamento dei log non riuscito.</translation>
    </message>
    <message>
        <source>Upload logs</source>
        <translation>Carica log</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Describe the problem:</source>
        <translation>Descrivi il problema:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Search or dial</source>
        <translation>Cerca o componi</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Cronologia chiamate</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Cronologia chat</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Chiama %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Stanze</translation>
    </message>
    <message>
        <source>Web Links</source>
        <translation>Collegamenti Web</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>You have no rooms.</source>
        <translation>Nessuna stanza.</translation>
    </message>
    <message>
        <source>The hub is not available.</source>
        <translation>L&apos;Hub non è disponibile.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Cancella ricerca</translation>
    </message>
</context>
<context>
    <name>MediaEngineConfigurator</name>
    <message>
        <source>My Recording Files</source>
        <translation>Registrazioni personali</translation>
    </message>
</context>
<context>
    <name>MessageInput</name>
    <message>
        <source>Type a message</source>
        <translation>Digitare un messaggio</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1 dice: %2</translation>
    </message>
    <message>
        <source>You said: %1</source>
        <translation>Hai detto: %1</translation>
    </message>
    <message>
        <source>%1 sends you the file %2</source>
        <translation>%1 invia il file %2</translation>
    </message>
    <message>
        <source>Smileys</source>
        <translation>Emoticon</translation>
    </message>
</context>
<context>
    <name>ModeInput</name>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>Models::Chat::ChatInfoModel</name>
    <message>
        <source>In chat: %1</source>
        <translation>In chat: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 joined chat. %2</source>
        <translation>%1 è entrato nella chat. %2</translation>
    </message>
    <message>
        <source>%1 requested to join your room, and was declined. %2</source>
        <translation>%1 ha chiesto di entrare nella stanza ed è stato rifiutato. %2</translation>
    </message>
    <message>
        <source>%1 left the room. %2</source>
        <translation>%1 ha lasciato la stanza. %2</translation>
    </message>
    <message>
        <source>%1 was dismissed. %2</source>
        <translation>%1 è stato espulso. %2</translation>
    </message>
    <message>
        <source>%1 left chat. %2</source>
        <translation>%1 ha lasciato la chat. %2</translation>
    </message>
    <message>
        <source>%1 is requesting to join your room. %2</source>
        <translation>%1 chiede di entrare nella stanza. %2</translation>
    </message>
    <message>
        <source>%1 joined your room. %2</source>
        <translation>%1 è entrato nella stanza. %2</translation>
    </message>
    <message>
        <source>Your sharing was stopped.</source>
        <translation>La condivisione è stata interrotta.</translation>
    </message>
    <message>
        <source>%1 stopped sharing. %2</source>
        <translation>%1 ha interrotto la condivisione. %2</translation>
    </message>
    <message>
        <source>%1 started sharing. %2</source>
        <translation>%1 ha avviato la condivisione. %2</translation>
    </message>
    <message>
        <source>Drag and drop contacts from the contact list to add them as participants to this chat.</source>
        <translation>Trascinare i contatti dall&apos;elenco contatti per aggiungerli come partecipanti a questa chat.</translation>
    </message>
</context>
<context>
    <name>Models::Chat::MessageModel</name>
    <message>
        <source>Me</source>
        <translation>Io</translation>
    </message>
    <message>
        <source>Received file %1 appears to be corrupted.</source>
        <comment>WARNING</comment>
        <translation>Il file ricevuto %1 sembra danneggiato.</translation>
    </message>
    <message>
        <source>%1 tried to send a type of file that you are not allowed to receive.</source>
        <comment>ERROR</comment>
        <translation>%1 ha tentato di inviare un tipo di file che non si è autorizzati a ricevere.</translation>
    </message>
    <message>
        <source>You tried to send a file %1 that is being used by someone else.</source>
        <comment>ERROR</comment>
        <translation>Si è tentato di inviare un file %1 in uso da parte di un altro utente.</translation>
    </message>
    <message>
        <source>Type of selected file(s) is not allowed to be sent.</source>
        <translation>Il tipo dei file selezionati non può essere inviato.</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 sta scrivendo...</translation>
    </message>
    <message>
        <source>%1 are typing...</source>
        <translation>%1 stanno scrivendo...</translation>
    </message>
    <message>
        <source>Unable to Open File</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>No program on this computer opens files of this type:

%1

Show it in its folder to open it with another program.</source>
        <translation>Nessun programma su questo computer apre i file di questo tipo:

%1

Mostralo nella sua cartella per aprirlo con un altro programma.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>The file %1 is larger than the service accepts and was not sent.</source>
        <comment>ERROR</comment>
        <translation>Il file %1 supera la dimensione accettata dal servizio e non è stato inviato.</translation>
    </message>
</context>
<context>
    <name>Models::ConfRoomErrorInfoModel</name>
    <message>
        <source>All network-based features are unavailable. Check your network connection. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Tutte le funzionalità di rete non sono disponibili. Verificare la connessione di rete. Se il problema persiste, contattare l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Calls are currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Le chiamate non sono al momento disponibili. Se il problema persiste, contattare l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Chat is currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>La chat non è al momento disponibile. Se il problema persiste, contattare l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Calls and chat are currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Le chiamate e la chat non sono al momento disponibili. Se il problema persiste, contattare l&apos;amministratore.</translation>
    </message>
</context>
<context>
    <name>Models::ErrorInfoModel</name>
    <message>
        <source>Please contact your service provider</source>
        <comment>ERROR DESCRIPTION Please contact your service provider</comment>
        <translation>Contattare il provider di servizi</translation>
    </message>
    <message>
        <source>You can update your credentials from the %1</source>
        <comment>ERROR DESCRIPTION You can update your credentials from the %1</comment>
        <translation>È possibile aggiornare le credenziali da %1</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>ERROR DESCRIPTION Options</comment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Network connection lost</source>
        <comment>ERROR TITLE for All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Connessione di rete persa</translation>
    </message>
    <message>
        <source>All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Tutte le funzionalità di rete non sono disponibili. Verificare la connessione di rete. Se il problema persiste, contattare il provider di servizi.</translation>
    </message>
    <message>
        <source>Calls unavailable</source>
        <comment>ERROR TITLE for Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>Chiamate non disponibili</translation>
    </message>
    <message>
        <source>Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>Le chiamate non sono disponibili. Verificare che la connessione di rete consenta le chiamate (SIP). Se il problema persiste, contattare il provider di servizi.</translation>
    </message>
    <message>
        <source>Chat unavailable</source>
        <comment>ERROR TITLE for Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>Chat non disponibile</translation>
    </message>
    <message>
        <source>Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>La chat non è disponibile. Verificare che la connessione di rete consenta la messaggistica (XMPP). Se il problema persiste, contattare il provider di servizi.</translation>
    </message>
    <message>
        <source>Some events are unavailable</source>
        <comment>ERROR TITLE for Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Alcuni eventi non sono disponibili</translation>
    </message>
    <message>
        <source>Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Le impostazioni delle chiamate e le chiamate dal telefono non sono disponibili. Verificare la connessione di rete. Se il problema persiste, contattare il provider di servizi.</translation>
    </message>
    <message>
        <source>Call from phone unavailable</source>
        <comment>ERROR TITLE for Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>Chiamate dal telefono non disponibili</translation>
    </message>
    <message>
        <source>Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>Le chiamate dal telefono non sono disponibili. Verificare la connessione di rete e che l&apos;account sia configurato correttamente. Se il problema persiste, contattare il provider di servizi.</translation>
    </message>
    <message>
        <source>Error retrieving history</source>
        <comment>ERROR TITLE for Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Errore durante il recupero della cronologia</translation>
    </message>
    <message>
        <source>Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Impossibile recuperare i registri chiamate aggiornati. Verificare la connessione di rete. Se il problema persiste, contattare il provider di servizi.</translation>
    </message>
    <message>
        <source>Corporate directory credential error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Errore delle credenziali della directory aziendale</translation>
    </message>
    <message>
        <source>Your LDAP credentials seem to be unavailable or invalid. %1.</source>
        <comment>ERROR DESCRIPTION Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Le credenziali LDAP non sembrano disponibili o valide. %1.</translation>
    </message>
    <message>
        <source>Emergency calls unavailable</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>Chiamate di emergenza non disponibili</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>Le chiamate di emergenza non sono supportate. Utilizzare un altro telefono.</translation>
    </message>
    <message>
        <source>Contact list version mismatch</source>
        <comment>ERROR TITLE for Contact list version mismatch - contact list is read only.</comment>
        <translation>Versione dell&apos;elenco contatti non corrispondente</translation>
    </message>
    <message>
        <source>Contact list version mismatch - contact list is read only.</source>
        <comment>ERROR DESCRIPTION Contact list version mismatch - contact list is read only.</comment>
        <translation>Versione dell&apos;elenco contatti non corrispondente: l&apos;elenco contatti è di sola lettura.</translation>
    </message>
    <message>
        <source>No new communications allowed</source>
        <comment>ERROR TITLE for The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>Nessuna nuova comunicazione consentita</translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached. Please close some to open new ones.</source>
        <comment>ERROR DESCRIPTION The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>È stato raggiunto il numero massimo di finestre di comunicazione. Chiuderne alcune per aprirne di nuove.</translation>
    </message>
    <message>
        <source>Password expires soon</source>
        <comment>WARNING</comment>
        <translation>La password scadrà a breve</translation>
    </message>
    <message>
        <source>Password has expired</source>
        <comment>WARNING</comment>
        <translation>La password è scaduta</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Errore della directory aziendale (LDAP)</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE LDAP Network error</comment>
        <translation>Errore della directory aziendale (LDAP)</translation>
    </message>
    <message>
        <source>Can not connect to LDAP server.</source>
        <comment>ERROR DESCRIPTION Can not connect to LDAP server.</comment>
        <translation>Impossibile connettersi al server LDAP.</translation>
    </message>
    <message>
        <source>Outlook not detected</source>
        <comment>ERROR TITLE for There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>Outlook non rilevato</translation>
    </message>
    <message>
        <source>There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</source>
        <comment>ERROR DESCRIPTION There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>Si è verificato un errore durante la ricerca di Microsoft Outlook nel sistema. Se Outlook è installato, uscire dal client e riavviarlo. Se Outlook non è installato, è possibile disabilitare le funzionalità di Outlook da %1.</translation>
    </message>
    <message>
        <source>Outlook Plugin Error</source>
        <comment>ERROR TITLE for outlook plugin error</comment>
        <translation>Errore del plug-in di Outlook</translation>
    </message>
    <message>
        <source>There is a setup error in outlook plugin. Please re-install outlook plugin.</source>
        <comment>ERROR DESCRIPTION a help tip for resolving outlook plugin error</comment>
        <translation>Errore di configurazione nel plug-in di Outlook. Reinstallare il plug-in di Outlook.</translation>
    </message>
    <message>
        <source>Chat from %1 closed unread: too many communications</source>
        <comment>ERROR TITLE for a chat the session limit closed</comment>
        <translation>Chat di %1 chiusa senza essere letta: troppe comunicazioni</translation>
    </message>
    <message numerus="yes">
        <source>Chats from %1 and %n other(s) closed unread: too many communications</source>
        <comment>ERROR TITLE for chats the session limit closed</comment>
        <translation>
            <numerusform>Chat di %1 e di %n altro chiuse senza essere lette: troppe comunicazioni</numerusform>
            <numerusform>Chat di %1 e di altri %n chiuse senza essere lette: troppe comunicazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached, so these chats were closed before you read them. Their messages are kept: open the chat from Chat History once you have closed a communication window.

%1</source>
        <comment>ERROR DESCRIPTION for chats the session limit closed</comment>
        <translation>È stato raggiunto il numero massimo di finestre di comunicazione, quindi queste chat sono state chiuse prima di essere lette. I messaggi vengono conservati: aprire la chat da Cronologia chat dopo aver chiuso una finestra di comunicazione.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 more messages from %n people were not kept.</source>
        <comment>ERROR DESCRIPTION for held messages of closed chats that were dropped</comment>
        <translation>
            <numerusform>Altri %1 messaggi da %n persona non sono stati conservati.</numerusform>
            <numerusform>Altri %1 messaggi da %n persone non sono stati conservati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::LeftPaneButtonsModel</name>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Cronologia chat</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Cronologia chiamate</translation>
    </message>
    <message>
        <source>Dialpad</source>
        <translation>Tastierino</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
</context>
<context>
    <name>Models::TimeLineTabsModel</name>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>VoiceMail</source>
        <translation>Segreteria</translation>
    </message>
</context>
<context>
    <name>Orq::Actions::Provider</name>
    <message>
        <source>Start Communication</source>
        <translation>Avvia comunicazione</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videochiamata</translation>
    </message>
    <message>
        <source>Call from Desk Phone</source>
        <translation>Chiama dal telefono fisso</translation>
    </message>
    <message>
        <source>Share Desktop</source>
        <translation>Condividi desktop</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Entra nella stanza</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>Invita nella mia stanza</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <source>View Hub</source>
        <translation>Visualizza Hub</translation>
    </message>
    <message>
        <source>Hide Hub</source>
        <translation>Nascondi Hub</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>Copia numero di telefono</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Visualizza profilo</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Modifica profilo</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Aggiungi contatto</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Sottoscrivi</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Annulla sottoscrizione</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>Rimuovi contatto</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parcheggia</translation>
    </message>
    <message>
        <source>Send File</source>
        <translation>Invia file</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Apri URL</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nuovo contatto</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Recupera chiamata parcheggiata</translation>
    </message>
    <message>
        <source>Retrieve Parked Call on Phone</source>
        <translation>Recupera chiamata parcheggiata sul telefono</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>Preleva chiamata</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>Chiamata di prova</translation>
    </message>
    <message>
        <source>Copy Guest Join Link</source>
        <translation>Copia collegamento di accesso per ospiti</translation>
    </message>
    <message>
        <source>Reset Guest Join Link</source>
        <translation>Reimposta collegamento di accesso per ospiti</translation>
    </message>
    <message>
        <source>Call Center</source>
        <translation>Call center</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>Rispondi alla chiamata dal telefono</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>Partecipa alla riunione</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>Termina tutte le chiamate</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>Termina tutte le chat</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferenza</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
</context>
<context>
    <name>Orq::MediaEngine::WebRTC::CallDebugInfo</name>
    <message>
        <source>No call</source>
        <translation>Nessuna chiamata</translation>
    </message>
    <message>
        <source>The call has ended</source>
        <translation>La chiamata è terminata</translation>
    </message>
</context>
<context>
    <name>Orq::Models::Groups</name>
    <message>
        <source>Other Contacts</source>
        <translation>Altri contatti</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
</context>
<context>
    <name>Orq::Services::CalendarManager</name>
    <message>
        <source>Weekly planning</source>
        <translation>Pianificazione settimanale</translation>
    </message>
    <message>
        <source>Harbour room (2nd floor)</source>
        <translation>Sala Porto (2° piano)</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Revisione del design</translation>
    </message>
    <message>
        <source>Customer call</source>
        <translation>Chiamata con il cliente</translation>
    </message>
    <message>
        <source>No Exchange server was found for %1.</source>
        <translation>Nessun server Exchange trovato per %1.</translation>
    </message>
    <message>
        <source>The Exchange server refused the user name or password.</source>
        <translation>Il server Exchange ha rifiutato il nome utente o la password.</translation>
    </message>
    <message>
        <source>The calendar account %1 no longer accepts the room&apos;s sign-in.</source>
        <translation>L&apos;account di calendario %1 non accetta più l&apos;accesso della sala.</translation>
    </message>
    <message>
        <source>Summit room (5th floor)</source>
        <translation>Sala Vetta (5° piano)</translation>
    </message>
    <message>
        <source>Board room</source>
        <translation>Sala del consiglio</translation>
    </message>
</context>
<context>
    <name>Orq::Simulation::AddressVerification</name>
    <message>
        <source>Enter the street and house number.</source>
        <translation>Immettere la via e il numero civico.</translation>
    </message>
    <message>
        <source>The street address needs a house number.</source>
        <translation>L&apos;indirizzo deve includere il numero civico.</translation>
    </message>
    <message>
        <source>Enter the city.</source>
        <translation>Immettere la città.</translation>
    </message>
    <message>
        <source>The postcode must have five digits.</source>
        <translation>Il CAP deve essere di cinque cifre.</translation>
    </message>
    <message>
        <source>Your emergency address has been verified. You can return to the softphone.</source>
        <translation>L&apos;indirizzo di emergenza è stato verificato. È possibile tornare al softphone.</translation>
    </message>
    <message>
        <source>The verification has ended.</source>
        <translation>La verifica è terminata.</translation>
    </message>
    <message>
        <source>The address could not be verified: %1</source>
        <translation>Impossibile verificare l&apos;indirizzo: %1</translation>
    </message>
    <message>
        <source>Street and house number</source>
        <translation>Via e numero civico</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Verify address</source>
        <translation>Verifica indirizzo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Emergency Address</source>
        <translation>Indirizzo di emergenza</translation>
    </message>
</context>
<context>
    <name>OwnContactHeader</name>
    <message>
        <source>My Location</source>
        <translation>La mia posizione</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Nessuna connessione</translation>
    </message>
</context>
<context>
    <name>ParticipantList</name>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Joining...</source>
        <translation>Ingresso in corso...</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Audio disattivato</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Sta parlando</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Proprietario</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>Moderatore</translation>
    </message>
</context>
<context>
    <name>PresenceChooser</name>
    <message>
        <source>Type a status message</source>
        <translation>Digitare un messaggio di stato</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <source>The following users want to share availability information with you:</source>
        <translation>I seguenti utenti desiderano condividere le informazioni sulla disponibilità:</translation>
    </message>
    <message>
        <source>The following user wants to share availability information with you:</source>
        <translation>Il seguente utente desidera condividere le informazioni sulla disponibilità:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
</context>
<context>
    <name>Providers::DefaultCallActionProvider</name>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>Chiama dal telefono</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videochiamata</translation>
    </message>
    <message>
        <source>Dialing Service</source>
        <translation>Servizio di composizione</translation>
    </message>
</context>
<context>
    <name>Providers::Factory</name>
    <message>
        <source>Error</source>
        <comment>ERROR TITLE for GENERIC ERROR when adding participants to group communication and exceeding maximum limit.</comment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Initiating group communication failed. You cannot select more than %1 contacts to start a group communication with. Check your selection and try again.</source>
        <translation>Avvio della comunicazione di gruppo non riuscito. Non è possibile selezionare più di %1 contatti per avviare una comunicazione di gruppo. Controllare la selezione e riprovare.</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add any more contacts to your group communication.</source>
        <translation>Impossibile aggiungere contatti alla comunicazione. Non è possibile aggiungere altri contatti alla comunicazione di gruppo.</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add more than %1 contacts to your group communication. Check your selection and try again.</source>
        <translation>Impossibile aggiungere contatti alla comunicazione. Non è possibile aggiungere più di %1 contatti alla comunicazione di gruppo. Controllare la selezione e riprovare.</translation>
    </message>
    <message>
        <source>Confirm Share</source>
        <translation>Conferma condivisione</translation>
    </message>
    <message>
        <source>You have selected to start multiple shares. By selecting Yes you will stream your desktop in multiple communications. Note that ending one sharing session will not end all sharing session. Each session needs to be closed individually.</source>
        <translation>Si è scelto di avviare più condivisioni. Selezionando Sì, il desktop verrà trasmesso in più comunicazioni. Terminare una sessione di condivisione non termina le altre: ogni sessione deve essere chiusa singolarmente.</translation>
    </message>
    <message>
        <source>Confirm Call</source>
        <translation>Conferma chiamata</translation>
    </message>
    <message>
        <source>Starting a call will put ongoing call on hold. Continue?</source>
        <translation>Avviando una chiamata, la chiamata in corso verrà messa in attesa. Continuare?</translation>
    </message>
    <message>
        <source>Contact Already Exists</source>
        <translation>Contatto già esistente</translation>
    </message>
    <message>
        <source>This person is already in your contact list under display name %1</source>
        <translation>Questa persona è già presente nell&apos;elenco contatti con il nome visualizzato %1</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>Rimuovere %1 dall&apos;elenco contatti?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 group from your list?</source>
        <translation>Rimuovere il gruppo %1 dall&apos;elenco?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Rimuovi gruppo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Outlook integration</source>
        <translation>Integrazione con Outlook</translation>
    </message>
    <message>
        <source>If you have Outlook installed on your computer, you can allow the client to search your Outlook contacts and observe calendar events. To do this you need to allow %1 to access the information in Outlook.

You can change these settings later through the Extensions section in %2.
Allow? </source>
        <translation>Se nel computer è installato Outlook, è possibile consentire al client di cercare nei contatti di Outlook e di osservare gli eventi del calendario. A tale scopo è necessario consentire a %1 di accedere alle informazioni di Outlook.

È possibile modificare queste impostazioni in seguito nella sezione Estensioni di %2.
Consentire? </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
</context>
<context>
    <name>Providers::MenuActionProvider</name>
    <message>
        <source>&amp;About %1</source>
        <comment>In File/ and application_name/ menus, %1 is the application name</comment>
        <translation>&amp;Informazioni su %1</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>Call Ce&amp;nter</source>
        <comment>In Window/ menu</comment>
        <translation>Ce&amp;ntro chiamate</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <comment>In Calls/ menu</comment>
        <translation>Chiamate in arrivo</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <comment>In Calls/ menu</comment>
        <translation>Chiamate in uscita</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>Apri applicazione</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nuovo contatto</translation>
    </message>
    <message>
        <source>With %1</source>
        <comment>In ../Retrieve Parked Call/ menu, %1 is the application name</comment>
        <translation>Con %1</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menu</comment>
        <translation>&amp;Recupera chiamata parcheggiata</translation>
    </message>
    <message>
        <source>With Phone</source>
        <comment>In ../Retrieve Parked Call/ menu</comment>
        <translation>Con il telefono</translation>
    </message>
    <message>
        <source>&amp;Pull Call</source>
        <comment>In Calls/ menu</comment>
        <translation>&amp;Preleva chiamata</translation>
    </message>
    <message>
        <source>Sort by First Name</source>
        <comment>In Contacts/ menu</comment>
        <translation>Ordina per nome</translation>
    </message>
    <message>
        <source>Sort by Last Name</source>
        <comment>In Contacts/ menu</comment>
        <translation>Ordina per cognome</translation>
    </message>
    <message>
        <source>Show Offline Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>Mostra contatti non in linea</translation>
    </message>
    <message>
        <source>Show Profile Photos</source>
        <comment>In Contacts/ menu</comment>
        <translation>Mostra foto del profilo</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <translation>&amp;Disconnetti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>In Help/ menu</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Update Emergency Address</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>Aggiorna indirizzo di emergenza</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Copy &amp;Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>Copia collegamento di accesso per &amp;ospiti</translation>
    </message>
    <message>
        <source>&amp;Reset Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>&amp;Reimposta collegamento di accesso per ospiti</translation>
    </message>
    <message>
        <source>&amp;Test Call</source>
        <comment>In Calls/ menu</comment>
        <translation>Chiamata di pro&amp;va</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Recupera chiamata parcheggiata</translation>
    </message>
    <message>
        <source>Sort Contacts</source>
        <translation>Ordina contatti</translation>
    </message>
</context>
<context>
    <name>QML::About</name>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>version %1 build %2</source>
        <translation>versione %1 build %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>QML::BlfWindow</name>
    <message>
        <source>Team Telephony</source>
        <translation>Telefonia del team</translation>
    </message>
    <message>
        <source>%1 is calling to %2 </source>
        <translation>%1 sta chiamando %2 </translation>
    </message>
</context>
<context>
    <name>QML::CallDebugWindowBase</name>
    <message>
        <source>Call Debug Info</source>
        <translation>Informazioni di debug della chiamata</translation>
    </message>
</context>
<context>
    <name>QML::CommunicationNotification</name>
    <message>
        <source>URL for more info is missing</source>
        <translation>URL per ulteriori informazioni mancante</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Ulteriori informazioni</translation>
    </message>
    <message>
        <source>URL for more info is invalid</source>
        <translation>URL per ulteriori informazioni non valido</translation>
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
        <translation>L&apos;applicazione non riesce a connettersi al server. Verificare la connessione a Internet. Se il problema persiste, contattare l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Unable to sign in because of an authentication issue. Please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Impossibile accedere a causa di un problema di autenticazione. Contattare l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Connessione al server non riuscita. Riprovare più tardi. Se il problema persiste, contattare l&apos;amministratore.</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR</comment>
        <translation>Questo dispositivo non è registrato correttamente. Contattare l&apos;amministratore di sistema.</translation>
    </message>
    <message>
        <source>Configuration error, please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Errore di configurazione. Contattare l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>Chiamata in corso...</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>Ringing...</source>
        <translation>Squillo in corso...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Chiamata terminata</translation>
    </message>
    <message>
        <source>Conference PIN</source>
        <translation>PIN conferenza</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>ID conferenza</translation>
    </message>
    <message>
        <source>Participant PIN</source>
        <translation>PIN partecipante</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Codice di accesso</translation>
    </message>
    <message>
        <source>Pass code</source>
        <translation>Passcode</translation>
    </message>
    <message>
        <source>pc</source>
        <translation>pc</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>La mia stanza</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Stanza</translation>
    </message>
</context>
<context>
    <name>QML::ConnectorNotification</name>
    <message>
        <source>New Add-ins</source>
        <translation>Nuovi componenti aggiuntivi</translation>
    </message>
</context>
<context>
    <name>QML::LoginWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
</context>
<context>
    <name>QML::LogsUploaderDialog</name>
    <message>
        <source>Upload logs</source>
        <translation>Carica log</translation>
    </message>
</context>
<context>
    <name>QML::MainWindow</name>
    <message>
        <source>My Contacts</source>
        <translation>I miei contatti</translation>
    </message>
    <message>
        <source>Confirm your call</source>
        <translation>Conferma chiamata</translation>
    </message>
    <message>
        <source>Do you want to call %1</source>
        <translation>Chiamare %1?</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected contacts from your contact list?</source>
        <translation>Rimuovere i contatti selezionati dall&apos;elenco contatti?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>Rimuovere %1 dall&apos;elenco contatti?</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this message?</source>
        <translation>Eliminare questo messaggio?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these messages?</source>
        <translation>Eliminare questi messaggi?</translation>
    </message>
    <message>
        <source>Contact Already Exists</source>
        <translation>Contatto già esistente</translation>
    </message>
    <message>
        <source>This person is already in your contact list under display name %1</source>
        <translation>Questa persona è già presente nell&apos;elenco contatti con il nome visualizzato %1</translation>
    </message>
    <message>
        <source>You are offline: calls can be placed again once the phone line is back.</source>
        <translation>Non si è in linea: sarà possibile chiamare di nuovo quando la linea telefonica tornerà disponibile.</translation>
    </message>
    <message>
        <source>The call waits in park at your extension: Calls › Retrieve Parked Call takes it back.</source>
        <translation>La chiamata è parcheggiata sul tuo interno: Chiamate › Recupera chiamata parcheggiata la riprende.</translation>
    </message>
    <message>
        <source>The call waits in park at %1: dial %2 to take it back.</source>
        <translation>La chiamata è parcheggiata su %1: componi %2 per riprenderla.</translation>
    </message>
</context>
<context>
    <name>QML::PresenceRequestDialog</name>
    <message>
        <source>Availability Request</source>
        <translation>Richiesta di disponibilità</translation>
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
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privato</translation>
    </message>
    <message>
        <source>Work:</source>
        <translation>Lavoro:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Cellulare:</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Casa:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Interno:</translation>
    </message>
    <message>
        <source>Conference:</source>
        <translation>Conferenza:</translation>
    </message>
    <message>
        <source>My Contacts</source>
        <translation>I miei contatti</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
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
        <translation>Debug sessione</translation>
    </message>
</context>
<context>
    <name>QML::ShareControlPanel</name>
    <message>
        <source>Share Controls</source>
        <translation>Controlli di condivisione</translation>
    </message>
</context>
<context>
    <name>QML::StyleView</name>
    <message>
        <source>Style view</source>
        <translation>Vista stili</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valori separati da virgola (*.csv)</translation>
    </message>
</context>
<context>
    <name>QML::XmppDebugConsole</name>
    <message>
        <source>Don&apos;t show private storage stanzas</source>
        <translation>Non mostrare le stanze di archiviazione privata</translation>
    </message>
    <message>
        <source>Dropped private-storage stanza.</source>
        <translation>Stanza di archiviazione privata scartata.</translation>
    </message>
    <message>
        <source>Don&apos;t show vcard stanzas</source>
        <translation>Non mostrare le stanze vCard</translation>
    </message>
    <message>
        <source>Dropped vcard stanza.</source>
        <translation>Stanza vCard scartata.</translation>
    </message>
    <message>
        <source>Don&apos;t show disco-info stanzas</source>
        <translation>Non mostrare le stanze disco-info</translation>
    </message>
    <message>
        <source>Dropped disco#info &amp; disco#items stanzas.</source>
        <translation>Stanze disco#info &amp; disco#items scartate.</translation>
    </message>
    <message>
        <source>Don&apos;t show pubsub stanzas</source>
        <translation>Non mostrare le stanze pubsub</translation>
    </message>
    <message>
        <source>Dropped pubsub stanza.</source>
        <translation>Stanza pubsub scartata.</translation>
    </message>
    <message>
        <source>No XMPP debug stream: traffic cannot be shown or injected.</source>
        <translation>Nessun flusso di debug XMPP: il traffico non può essere visualizzato né iniettato.</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Esegui script</translation>
    </message>
    <message>
        <source>Debug Console</source>
        <translation>Console di debug</translation>
    </message>
</context>
<context>
    <name>QML::YrmShareSelector</name>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Corporate Directory</source>
        <translation>Directory aziendale</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>Telefono ufficio</translation>
    </message>
    <message>
        <source>Work Extension</source>
        <translation>Interno ufficio</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Cellulare</translation>
    </message>
    <message>
        <source>Personal Phone</source>
        <translation>Telefono personale</translation>
    </message>
    <message>
        <source>Street Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>IM Address</source>
        <translation>Indirizzo IM</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Numero di accesso telefonico</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>ID conferenza</translation>
    </message>
    <message>
        <source>Security PIN</source>
        <translation>PIN di sicurezza</translation>
    </message>
    <message>
        <source>Web Address</source>
        <translation>Indirizzo Web</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Qualifica</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>First Name (Furigana)</source>
        <translation>Nome (furigana)</translation>
    </message>
    <message>
        <source>Last Name (Furigana)</source>
        <translation>Cognome (furigana)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Yahoo ID</source>
        <translation>ID Yahoo</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Cercapersone</translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation>ID Morvessant</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
</context>
<context>
    <name>RoomsView</name>
    <message>
        <source>Private Room</source>
        <translation>Stanza privata</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>Stanza pubblica</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>La mia stanza</translation>
    </message>
    <message>
        <source>Your own meeting room</source>
        <translation>Sala riunioni personale</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <source>Sessions: </source>
        <translation>Sessioni: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Tipo: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Stato: </translation>
    </message>
    <message>
        <source>CurrentHost: </source>
        <translation>Host corrente: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
</context>
<context>
    <name>SettingsAnywhereLocation</name>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>Aggiungi numero</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Nascondi dettagli</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <source>Set Description</source>
        <translation>Imposta descrizione</translation>
    </message>
    <message>
        <source>Do not Divert Calls (e.g. Do not Forward)</source>
        <translation>Non deviare le chiamate (ad es. nessun inoltro)</translation>
    </message>
    <message>
        <source>Answer Confirmation</source>
        <translation>Conferma risposta</translation>
    </message>
    <message>
        <source>Call Control</source>
        <translation>Controllo chiamate</translation>
    </message>
</context>
<context>
    <name>SettingsCallForwarding</name>
    <message>
        <source>Set number</source>
        <translation>Imposta numero</translation>
    </message>
    <message>
        <source>Number of rings before forwarding</source>
        <translation>Numero di squilli prima della deviazione</translation>
    </message>
</context>
<context>
    <name>SettingsCredentials</name>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>SettingsItemDelegate</name>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
</context>
<context>
    <name>SettingsNumberField</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>SettingsProxySelection</name>
    <message>
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Usa proxy di sistema</translation>
    </message>
    <message>
        <source>Use client proxy</source>
        <translation>Usa proxy del client</translation>
    </message>
    <message>
        <source>Web Proxy Server</source>
        <translation>Server proxy Web</translation>
    </message>
    <message>
        <source>Secure Web Proxy Server</source>
        <translation>Server proxy Web sicuro</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
</context>
<context>
    <name>SettingsRingNumber</name>
    <message>
        <source>Set number</source>
        <translation>Imposta numero</translation>
    </message>
    <message>
        <source>Answer confirmation required</source>
        <translation>Conferma risposta obbligatoria</translation>
    </message>
</context>
<context>
    <name>ShareControlPanel</name>
    <message>
        <source>Sharing Paused</source>
        <translation>Condivisione in pausa</translation>
    </message>
    <message>
        <source>Now Sharing</source>
        <translation>Condivisione in corso</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparazione in corso...</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>con %1</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>Sospendi condivisione</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>Riprendi condivisione</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Interrompi condivisione</translation>
    </message>
    <message>
        <source>Switch Which App to Share</source>
        <translation>Cambia app condivisa</translation>
    </message>
    <message>
        <source>Hide Preview</source>
        <translation>Nascondi anteprima</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Riattiva microfono</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Disattiva microfono</translation>
    </message>
</context>
<context>
    <name>ShareSelectorTooltip</name>
    <message>
        <source>%1 cannot be shared because the application window is minimized, not compatible with application share or Aero is disabled on your Windows 7. Try to expand the application window, select display to share or enable Aero.</source>
        <translation>Impossibile condividere %1 perché la finestra dell&apos;applicazione è ridotta a icona, non è compatibile con la condivisione di applicazioni oppure Aero è disabilitato in Windows 7. Provare a ingrandire la finestra dell&apos;applicazione, selezionare uno schermo da condividere o abilitare Aero.</translation>
    </message>
    <message>
        <source>%1 cannot be shared because the application window is minimized or not compatible with application share. Try to expand the application window or select display to share.</source>
        <translation>Impossibile condividere %1 perché la finestra dell&apos;applicazione è ridotta a icona o non è compatibile con la condivisione di applicazioni. Provare a ingrandire la finestra dell&apos;applicazione o selezionare uno schermo da condividere.</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>Caricamento anteprima</translation>
    </message>
</context>
<context>
    <name>SingleInstanceNotice</name>
    <message>
        <source>%1 could not open its private channel for later starts. Links and a second start of the program will not reach this window while it runs. Restart %1 to try again.</source>
        <comment>ERROR DESCRIPTION the running program cannot receive links from later starts</comment>
        <translation>%1 non è riuscito ad aprire il proprio canale privato per gli avvii successivi. Finché è in esecuzione, i collegamenti e un secondo avvio del programma non raggiungeranno questa finestra. Riavviare %1 per riprovare.</translation>
    </message>
</context>
<context>
    <name>StyleView</name>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Nome carattere</translation>
    </message>
    <message>
        <source>Randomize all</source>
        <translation>Rendi tutto casuale</translation>
    </message>
    <message>
        <source>Invert all</source>
        <translation>Inverti tutto</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::CommunicationsWindowMenuActions</name>
    <message>
        <source>End communications</source>
        <translation>Termina comunicazioni</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Termina chiamata</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>Invita nella mia stanza</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Riattiva microfono</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Disattiva microfono</translation>
    </message>
    <message>
        <source>Un&amp;hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Riprendi chi&amp;amata</translation>
    </message>
    <message>
        <source>&amp;Hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Metti chiamata in &amp;attesa</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Trasferisci a</translation>
    </message>
    <message>
        <source>New</source>
        <comment>In ../Transfer To/ and ../Conference With/ menus</comment>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Conference with</source>
        <translation>Conferenza con</translation>
    </message>
    <message>
        <source>Record Call</source>
        <translation>Registra chiamata</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>&amp;Avvia registrazione</translation>
    </message>
    <message>
        <source>&amp;Pause Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>&amp;Sospendi registrazione</translation>
    </message>
    <message>
        <source>R&amp;esume Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>Ripr&amp;endi registrazione</translation>
    </message>
    <message>
        <source>Stop &amp;Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>&amp;Interrompi registrazione</translation>
    </message>
    <message>
        <source>Hide My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Nascondi il mio video</translation>
    </message>
    <message>
        <source>Show My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Mostra il mio video</translation>
    </message>
    <message>
        <source>Delete Chat History</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Elimina cronologia chat</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Modifica stanza</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>Show Tab</source>
        <translation>Mostra scheda</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Chiudi scheda</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Nascondi finestra</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Ulteriori informazioni</translation>
    </message>
    <message>
        <source>End Chat</source>
        <translation>Termina chat</translation>
    </message>
    <message>
        <source>Group Communications</source>
        <translation>Comunicazioni di gruppo</translation>
    </message>
    <message>
        <source>&amp;Park Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>&amp;Parcheggia chiamata</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::ParticipantMenuActions</name>
    <message>
        <source>Dismiss All</source>
        <translation>Espelli tutti</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Espelli</translation>
    </message>
    <message>
        <source>Dismiss All from Chat and Share</source>
        <translation>Espelli tutti da chat e condivisione</translation>
    </message>
    <message>
        <source>Dismiss from Chat and Share</source>
        <translation>Espelli da chat e condivisione</translation>
    </message>
    <message>
        <source>Dismiss All from Chat</source>
        <translation>Espelli tutti dalla chat</translation>
    </message>
    <message>
        <source>Dismiss from Chat</source>
        <translation>Espelli dalla chat</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Mute All</source>
        <translation>Disattiva audio di tutti</translation>
    </message>
    <message>
        <source>Unmute All</source>
        <translation>Riattiva audio di tutti</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>Chat privata</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nuovo contatto</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Visualizza profilo</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Modifica profilo</translation>
    </message>
    <message>
        <source>Copy My Room Invitation</source>
        <translation>Copia invito alla mia stanza</translation>
    </message>
    <message>
        <source>Email My Room Invitation</source>
        <translation>Invia invito alla mia stanza tramite e-mail</translation>
    </message>
    <message>
        <source>Allow Participant Share</source>
        <translation>Consenti condivisione al partecipante</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>Sblocca audioconferenza</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>Blocca audioconferenza</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>Promuovi a moderatore</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>Revoca ruolo di moderatore</translation>
    </message>
    <message>
        <source>Private Group Chat</source>
        <translation>Chat di gruppo privata</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>Configura la mia stanza</translation>
    </message>
</context>
<context>
    <name>Utils::ActionsHelper</name>
    <message>
        <source>Answer Call</source>
        <translation>Rispondi alla chiamata</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>Rispondi alla chiamata dal telefono</translation>
    </message>
    <message>
        <source>Add Chat</source>
        <translation>Aggiungi chat</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Hang Up</source>
        <translation>Riaggancia</translation>
    </message>
    <message>
        <source>Add Call</source>
        <translation>Aggiungi chiamata</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Rimuovi video</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Aggiungi video</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videochiamata</translation>
    </message>
    <message>
        <source>Add Call from Phone</source>
        <translation>Aggiungi chiamata dal telefono</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>Chiama dal telefono</translation>
    </message>
    <message>
        <source>End Sharing</source>
        <translation>Termina condivisione</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Avvia condivisione</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Entra nella stanza</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>Invita nella mia stanza</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>Partecipa alla riunione</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>View %1</source>
        <translation>Visualizza %1</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>Copia numero di telefono</translation>
    </message>
    <message>
        <source>Set as Favorite</source>
        <translation>Imposta come preferito</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Visualizza profilo</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Modifica profilo</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nuovo contatto</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Sottoscrivi</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Annulla sottoscrizione</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Elimina contatto</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>Termina tutte le chiamate</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>Termina tutte le chat</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferenza</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>%1Work</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Lavoro</translation>
    </message>
    <message>
        <source>%1Mobile</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Cellulare</translation>
    </message>
    <message>
        <source>%1Personal</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Personale</translation>
    </message>
    <message>
        <source>%1Extension</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Interno</translation>
    </message>
    <message>
        <source>%1Conference</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Conferenza</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>Sposta all&apos;inizio</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>Sposta alla fine</translation>
    </message>
</context>
<context>
    <name>Utils::ActiveCommsDragDropHandler</name>
    <message>
        <source>Transfer or Conference</source>
        <translation>Trasferimento o conferenza</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2 or start a conference?</source>
        <translation>Trasferire %1 a %2 o avviare una conferenza?</translation>
    </message>
    <message>
        <source>Chat room</source>
        <translation>Stanza di chat</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferenza</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>Aggiungere %1 a questa %2?</translation>
    </message>
    <message>
        <source>chat room</source>
        <translation>stanza di chat</translation>
    </message>
    <message>
        <source>conference call</source>
        <translation>chiamata in conferenza</translation>
    </message>
    <message>
        <source>Do you want to %1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>create a chat room</source>
        <translation>Creare una stanza di chat</translation>
    </message>
    <message>
        <source>start a conference call</source>
        <translation>Avviare una chiamata in conferenza</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>Trasferire %1 a %2?</translation>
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
        <translation>Scegli foto del profilo</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Profile Photo</source>
        <translation>Foto del profilo</translation>
    </message>
    <message>
        <source>The file %1 is not a picture that can be used.</source>
        <translation>Il file %1 non è un&apos;immagine utilizzabile.</translation>
    </message>
</context>
<context>
    <name>Utils::BlfContactsDragDropHandler</name>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>Trasferire %1 a %2?</translation>
    </message>
</context>
<context>
    <name>Utils::CallSettingsToolbarHelper</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>Blocca ID chiamante</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>Chiamate in arrivo</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>Chiamate in uscita</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disabilita</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 abilitato</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>Deviazione chiamate</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>Ufficio remoto</translation>
    </message>
    <message>
        <source>Morvessant Anywhere</source>
        <translation>Morvessant Anywhere</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>Squillo simultaneo</translation>
    </message>
    <message>
        <source>Calls will not be received, please check your call forwarding and voicemail settings.</source>
        <translation>Le chiamate non verranno ricevute. Controllare le impostazioni di deviazione delle chiamate e della segreteria.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Call Forward Always</source>
        <translation>Devia sempre</translation>
    </message>
    <message>
        <source>Call Forward Busy</source>
        <translation>Devia se occupato</translation>
    </message>
    <message>
        <source>Call Forward Not Reachable</source>
        <translation>Devia se non raggiungibile</translation>
    </message>
    <message>
        <source>Call Forward No Answer</source>
        <translation>Devia se non risponde</translation>
    </message>
</context>
<context>
    <name>Utils::ChatRoomActions</name>
    <message>
        <source>Join Room</source>
        <translation>Entra nella stanza</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Modifica stanza</translation>
    </message>
    <message>
        <source>Delete Room</source>
        <translation>Elimina stanza</translation>
    </message>
</context>
<context>
    <name>Utils::CommsParticipantsHandler</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiData</name>
    <message>
        <source>Closing a communication ends corresponding calls and sharing. In some configurations closing a communication ends the session for all participants.</source>
        <translation>La chiusura di una comunicazione termina le chiamate e le condivisioni corrispondenti. In alcune configurazioni, la chiusura di una comunicazione termina la sessione per tutti i partecipanti.</translation>
    </message>
    <message>
        <source>Closing a communication ends corresponding calls and sharing.</source>
        <translation>La chiusura di una comunicazione termina le chiamate e le condivisioni corrispondenti.</translation>
    </message>
    <message>
        <source>Ending Communication</source>
        <translation>Chiusura della comunicazione</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Transfer Call</source>
        <translation>Trasferisci chiamata</translation>
    </message>
    <message>
        <source>Dismissed from Chat and Share</source>
        <translation>Espulso da chat e condivisione</translation>
    </message>
    <message>
        <source>Dismissed from Chat</source>
        <translation>Espulso dalla chat</translation>
    </message>
    <message>
        <source>You have been dismissed from chat and share by %1.</source>
        <translation>Si è stati espulsi dalla chat e dalla condivisione da %1.</translation>
    </message>
    <message>
        <source>You have been dismissed from chat by %1.</source>
        <translation>Si è stati espulsi dalla chat da %1.</translation>
    </message>
    <message>
        <source>Dismissed from Share</source>
        <translation>Espulso dalla condivisione</translation>
    </message>
    <message>
        <source>You have been dismissed from share.</source>
        <translation>Si è stati espulsi dalla condivisione.</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nuovo contatto</translation>
    </message>
    <message>
        <source>Confirm Removal</source>
        <translation>Conferma rimozione</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the chat history?</source>
        <translation>Eliminare la cronologia chat?</translation>
    </message>
    <message>
        <source>File Type Not Allowed</source>
        <translation>Tipo di file non consentito</translation>
    </message>
    <message>
        <source>Following file types are not allowed

%1</source>
        <translation>I seguenti tipi di file non sono consentiti

%1</translation>
    </message>
    <message>
        <source>Dismiss participant failed</source>
        <comment>ERROR</comment>
        <translation>Espulsione del partecipante non riuscita</translation>
    </message>
    <message>
        <source>Lock conference failed</source>
        <comment>ERROR</comment>
        <translation>Blocco della conferenza non riuscito</translation>
    </message>
    <message>
        <source>Unlock conference failed</source>
        <comment>ERROR</comment>
        <translation>Sblocco della conferenza non riuscito</translation>
    </message>
    <message>
        <source>Mute participant failed</source>
        <comment>ERROR</comment>
        <translation>Disattivazione dell&apos;audio del partecipante non riuscita</translation>
    </message>
    <message>
        <source>Unmute participant failed</source>
        <comment>ERROR</comment>
        <translation>Riattivazione dell&apos;audio del partecipante non riuscita</translation>
    </message>
    <message>
        <source>Your share will close in %1 minute(s) due to inactivity unless you continue using the share before that.</source>
        <comment>ERROR</comment>
        <translation>La condivisione verrà chiusa tra %1 minuto/i per inattività, a meno che non venga utilizzata prima di allora.</translation>
    </message>
    <message>
        <source>Unable to continue share, selected application or screen not available.</source>
        <comment>ERROR</comment>
        <translation>Impossibile continuare la condivisione: l&apos;applicazione o lo schermo selezionato non è disponibile.</translation>
    </message>
    <message>
        <source>Starting your share...</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>Avvio della condivisione...</translation>
    </message>
    <message>
        <source>You are sharing your screen</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>Condivisione dello schermo in corso</translation>
    </message>
    <message>
        <source>Your share is paused</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>Condivisione in pausa</translation>
    </message>
    <message>
        <source>Hide Keypad</source>
        <translation>Nascondi tastierino</translation>
    </message>
    <message>
        <source>Show Keypad</source>
        <translation>Mostra tastierino</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiHelper</name>
    <message>
        <source>Calling</source>
        <translation>Chiamata in corso</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>Call Active</source>
        <translation>Chiamata attiva</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>La mia stanza</translation>
    </message>
    <message>
        <source>(Owner)</source>
        <translation>(Proprietario)</translation>
    </message>
    <message>
        <source>Room - %1</source>
        <translation>Stanza - %1</translation>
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
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Transfer Call: %1</source>
        <translation>Trasferisci chiamata: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Trasmissione</translation>
    </message>
    <message>
        <source>Broadcast (%1)</source>
        <translation>Trasmissione (%1)</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Recupera chiamata parcheggiata</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>Preleva chiamata</translation>
    </message>
    <message>
        <source>%1 on behalf of %2</source>
        <translation>%1 per conto di %2</translation>
    </message>
    <message>
        <source>%1%2 is calling for %3</source>
        <translation>%1%2 chiama per %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A caller&apos;s name and the host of the address the call comes from</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privato</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>Utils::ContactCardData</name>
    <message>
        <source>Error Adding Contact</source>
        <comment> ERROR TITLE A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</comment>
        <translation>Errore durante l&apos;aggiunta del contatto</translation>
    </message>
    <message>
        <source>A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</source>
        <comment> ERROR DESCRIPTION A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</comment>
        <translation>Nell&apos;elenco contatti è stato trovato un contatto con lo stesso indirizzo IM (%1). Immettere un indirizzo IM diverso per aggiungere un nuovo contatto.</translation>
    </message>
    <message>
        <source>Multiple Matches Found</source>
        <translation>Trovate più corrispondenze</translation>
    </message>
    <message>
        <source>Multiple matching contacts were found in the directory. To make sure you import the correct information, please search the directory by name and add a contact from the search results.</source>
        <translation>Nella directory sono stati trovati più contatti corrispondenti. Per essere certi di importare le informazioni corrette, cercare nella directory per nome e aggiungere un contatto dai risultati della ricerca.</translation>
    </message>
    <message>
        <source>Import Information</source>
        <translation>Importa informazioni</translation>
    </message>
    <message>
        <source>Do you want to overwrite this contact&apos;s information with the information from the directory?</source>
        <translation>Sovrascrivere le informazioni di questo contatto con quelle della directory?</translation>
    </message>
    <message>
        <source>Match Found</source>
        <translation>Corrispondenza trovata</translation>
    </message>
    <message>
        <source>A matching contact with the same IM Address was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>Nella directory è stato trovato un contatto corrispondente con lo stesso indirizzo IM. Sovrascrivere le informazioni di questo contatto con quelle di %1 %2 della directory?</translation>
    </message>
    <message>
        <source>A matching contact with the same contact information was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>Nella directory è stato trovato un contatto corrispondente con le stesse informazioni di contatto. Sovrascrivere le informazioni di questo contatto con quelle di %1 %2 della directory?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>Rimuovere %1 dall&apos;elenco contatti?</translation>
    </message>
</context>
<context>
    <name>Utils::CurrentCommunicationsHandler</name>
    <message>
        <source>No active communications</source>
        <translation>Nessuna comunicazione attiva</translation>
    </message>
    <message>
        <source>Active communications</source>
        <translation>Comunicazioni attive</translation>
    </message>
</context>
<context>
    <name>Utils::ExecutiveHandler</name>
    <message>
        <source>Call As:</source>
        <translation>Chiama come:</translation>
    </message>
</context>
<context>
    <name>Utils::ExternalServiceVerification</name>
    <message>
        <source>Address Verification</source>
        <translation>Verifica dell&apos;indirizzo</translation>
    </message>
    <message>
        <source>Do you need to update your address?</source>
        <translation>È necessario aggiornare l&apos;indirizzo?</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>In attesa...</translation>
    </message>
    <message>
        <source>After your address has been updated you will be able to proceed.</source>
        <translation>Dopo l&apos;aggiornamento dell&apos;indirizzo sarà possibile continuare.</translation>
    </message>
    <message>
        <source>No browser opened the page where your address is updated. Open this address in a browser:</source>
        <translation>Nessun browser ha aperto la pagina in cui si aggiorna l&apos;indirizzo. Aprire questo indirizzo in un browser:</translation>
    </message>
    <message>
        <source>Your address could not be verified: the verification service gave no result. Please try again later.</source>
        <translation>Impossibile verificare l&apos;indirizzo: il servizio di verifica non ha restituito alcun risultato. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>The verification service could not be reached. Check your network connection and try again.</source>
        <translation>Impossibile raggiungere il servizio di verifica. Controllare la connessione di rete e riprovare.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>Utils::LinkOpener</name>
    <message>
        <source>Unable to Open Link</source>
        <translation>Impossibile aprire il collegamento</translation>
    </message>
    <message>
        <source>No program on this computer could open the folder. Open it yourself:</source>
        <translation>Nessun programma del computer è riuscito ad aprire la cartella. Aprirla manualmente:</translation>
    </message>
    <message>
        <source>No program on this computer could open the link. Open this address in a browser:</source>
        <translation>Nessun programma del computer è riuscito ad aprire il collegamento. Aprire questo indirizzo in un browser:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copia indirizzo</translation>
    </message>
    <message>
        <source>No program on this computer could open the file. Open it yourself:</source>
        <translation>Nessun programma del computer è riuscito ad aprire il file. Aprirlo manualmente:</translation>
    </message>
</context>
<context>
    <name>Utils::MenuActionStore</name>
    <message>
        <source>Add &amp;Chat</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Aggiungi &amp;chat</translation>
    </message>
    <message>
        <source>&amp;Chat</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>Cha&amp;t</translation>
    </message>
    <message>
        <source>End C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Ter&amp;mina chiamata</translation>
    </message>
    <message>
        <source>Add C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Aggiungi chi&amp;amata</translation>
    </message>
    <message>
        <source>C&amp;all</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>Chi&amp;ama</translation>
    </message>
    <message>
        <source>Remove &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Rimuovi &amp;video</translation>
    </message>
    <message>
        <source>Add &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Aggiungi &amp;video</translation>
    </message>
    <message>
        <source>&amp;Video Call</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>&amp;Videochiamata</translation>
    </message>
    <message>
        <source>End Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Termina chiamata dal &amp;telefono</translation>
    </message>
    <message>
        <source>Add Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Aggi&amp;ungi chiamata dal telefono</translation>
    </message>
    <message>
        <source>Call fro&amp;m Phone</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>Chiama dal te&amp;lefono</translation>
    </message>
    <message>
        <source>&amp;Join Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>Entra nella stan&amp;za</translation>
    </message>
    <message>
        <source>&amp;Invite to My Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>&amp;Invita nella mia stanza</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>&amp;E-mail</translation>
    </message>
    <message>
        <source>View %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation>Visualizza %1</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation>Nascondi %1</translation>
    </message>
    <message>
        <source>Copy Phone &amp;Number</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>&amp;Copia numero di telefono</translation>
    </message>
    <message>
        <source>Set as &amp;Favorite</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Imposta come &amp;preferito</translation>
    </message>
    <message>
        <source>Remove from &amp;Favorites</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Rimuovi dai &amp;preferiti</translation>
    </message>
    <message>
        <source>&amp;View Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>&amp;Visualizza profilo</translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>&amp;Modifica profilo</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Sottoscrivi</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Annulla sottoscrizione</translation>
    </message>
    <message>
        <source>&amp;Delete Contact</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>&amp;Elimina contatto</translation>
    </message>
    <message>
        <source>&amp;Exit %1</source>
        <comment>In File/ menu on Windows platform, %1 is the application name</comment>
        <translation>&amp;Esci da %1</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>&amp;Disconnetti</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>&amp;Accedi</translation>
    </message>
    <message>
        <source>&amp;Cancel Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>A&amp;nnulla accesso</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>&amp;Delete Contacts</source>
        <comment>In ../Profile/ menu</comment>
        <translation>Elimina c&amp;ontatti</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Disattiva audio</translation>
    </message>
    <message>
        <source>Volume &amp;Up</source>
        <translation>A&amp;lza volume</translation>
    </message>
    <message>
        <source>Volume &amp;Down</source>
        <translation>A&amp;bbassa volume</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>Rispondi con video</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Minimize</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Select P&amp;revious Tab</source>
        <translation>Scheda p&amp;recedente</translation>
    </message>
    <message>
        <source>Always &amp;on Top</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>Main &amp;Window</source>
        <translation>&amp;Finestra principale</translation>
    </message>
    <message>
        <source>&amp;Change Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>&amp;Cambia foto del profilo</translation>
    </message>
    <message>
        <source>Clear &amp;Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>&amp;Rimuovi foto del profilo</translation>
    </message>
    <message>
        <source>My &amp;Room</source>
        <comment>In Conversations/ menu</comment>
        <translation>La mia &amp;stanza</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Contatti</translation>
    </message>
    <message>
        <source>&amp;Enterprise Directory</source>
        <translation>&amp;Directory aziendale</translation>
    </message>
    <message>
        <source>&amp;Dialpad</source>
        <translation>&amp;Tastierino</translation>
    </message>
    <message>
        <source>&amp;Web Links</source>
        <translation>Collegamenti &amp;Web</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>In Window/ menu, %1 will be translated Hub text</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>&amp;Team Telephony</source>
        <translation>Telefonia del tea&amp;m</translation>
    </message>
    <message>
        <source>&amp;Show Calls</source>
        <comment>In ../Calls/ menu</comment>
        <translation>&amp;Mostra chiamate</translation>
    </message>
    <message>
        <source>&amp;Mark as Viewed</source>
        <comment>In ../Calls/ and ../Voicemails/  menus</comment>
        <translation>&amp;Segna come visualizzato</translation>
    </message>
    <message>
        <source>&amp;Show Chats</source>
        <comment>In ../Chat History/ menu</comment>
        <translation>&amp;Mostra chat</translation>
    </message>
    <message>
        <source>&amp;Mark as Read</source>
        <comment>In ../Chats/ menu</comment>
        <translation>&amp;Segna come letto</translation>
    </message>
    <message>
        <source>&amp;Show Voicemail</source>
        <comment>In ../Voicemail/ menu</comment>
        <translation>&amp;Mostra segreteria</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In Contacts/ menu</comment>
        <translation>&amp;Nuovo contatto</translation>
    </message>
    <message>
        <source>New G&amp;roup</source>
        <comment>In Contacts/ menu</comment>
        <translation>Nuovo g&amp;ruppo</translation>
    </message>
    <message>
        <source>&amp;Search Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>&amp;Cerca contatti</translation>
    </message>
    <message>
        <source>&amp;Copy My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>&amp;Copia invito alla mia stanza</translation>
    </message>
    <message>
        <source>&amp;Email My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>&amp;Invia invito alla mia stanza tramite e-mail</translation>
    </message>
    <message>
        <source>Show In-Call &amp;Dialpad</source>
        <translation>M&amp;ostra tastierino in chiamata</translation>
    </message>
    <message>
        <source>Show &amp;Window</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>Mo&amp;stra finestra</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Nascondi finestra</translation>
    </message>
    <message>
        <source>Show All Chat History</source>
        <translation>Mostra tutta la cronologia chat</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>Blocca audioconferenza</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>Sblocca audioconferenza</translation>
    </message>
    <message>
        <source>View &amp;Participants</source>
        <translation>Visualizza pa&amp;rtecipanti</translation>
    </message>
    <message>
        <source>Hide &amp;Participants</source>
        <translation>Nascondi pa&amp;rtecipanti</translation>
    </message>
    <message>
        <source>Dismiss All Participants</source>
        <translation>Espelli tutti i partecipanti</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>Disattiva audio di tutti i partecipanti</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>Riattiva audio di tutti i partecipanti</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>Il mio profilo</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Cancel Edit</source>
        <translation>Annulla modifica</translation>
    </message>
    <message>
        <source>Import Directory Information to Profile</source>
        <translation>Importa informazioni della directory nel profilo</translation>
    </message>
    <message>
        <source>Send &amp;File</source>
        <translation>Invia fi&amp;le</translation>
    </message>
    <message>
        <source>Sta&amp;rt Sharing</source>
        <translation>Avvia &amp;condivisione</translation>
    </message>
    <message>
        <source>&amp;Pause Sharing</source>
        <translation>&amp;Sospendi condivisione</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>Riprendi condivisione</translation>
    </message>
    <message>
        <source>&amp;End Sharing</source>
        <translation>&amp;Termina condivisione</translation>
    </message>
    <message>
        <source>Sh&amp;ow %1 When Sharing</source>
        <comment>In ../Sharing/, %1 is the application name</comment>
        <translation>M&amp;ostra %1 durante la condivisione</translation>
    </message>
    <message>
        <source>&amp;Allow Participant Share</source>
        <translation>Consenti condivisione al p&amp;artecipante</translation>
    </message>
    <message>
        <source>Mute Participant</source>
        <translation>Disattiva audio del partecipante</translation>
    </message>
    <message>
        <source>Unmute Participant</source>
        <translation>Riattiva audio del partecipante</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>Chat privata</translation>
    </message>
    <message>
        <source>Dismiss Participant</source>
        <translation>Espelli partecipante</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>Promuovi a moderatore</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>Revoca ruolo di moderatore</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>File menu title</comment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>Edit menu title</comment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <comment>Contacts menu title</comment>
        <translation>&amp;Contatti</translation>
    </message>
    <message>
        <source>C&amp;alls</source>
        <comment>Calls menu title</comment>
        <translation>C&amp;hiamate</translation>
    </message>
    <message>
        <source>C&amp;onversations</source>
        <comment>Conversations menu title</comment>
        <translation>C&amp;onversazioni</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <comment>Window menu title</comment>
        <translation>F&amp;inestra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu title</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <comment>Communication menu title</comment>
        <translation>&amp;Comunicazione</translation>
    </message>
    <message>
        <source>&amp;Contact</source>
        <comment>Contact menu title</comment>
        <translation>Con&amp;tatto</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <comment>In Contacts/ menu</comment>
        <translation>&amp;Gruppi</translation>
    </message>
    <message>
        <source>&amp;Executive Assistant</source>
        <comment>In Calls/ menu</comment>
        <translation>Assistente &amp;executive</translation>
    </message>
    <message>
        <source>&amp;Sharing</source>
        <translation>Condivisione des&amp;ktop</translation>
    </message>
    <message>
        <source>&amp;Transfer To</source>
        <translation>&amp;Trasferisci a</translation>
    </message>
    <message>
        <source>Co&amp;nference With</source>
        <translation>Co&amp;nferenza con</translation>
    </message>
    <message>
        <source>Ca&amp;lls</source>
        <comment>In Window/ menu</comment>
        <translation>C&amp;hiamate</translation>
    </message>
    <message>
        <source>Chat &amp;History</source>
        <comment>In Window/ menu</comment>
        <translation>Cr&amp;onologia chat</translation>
    </message>
    <message>
        <source>&amp;Voicemails</source>
        <comment>In Window/ menu</comment>
        <translation>Messaggi &amp;vocali</translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <comment>In Contacts/, Communication/any_participant/, Conversations/any_communication/any_participant/ and Contact/ menus</comment>
        <translation>Pro&amp;filo</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>Aggiungi al gruppo</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>Rimuovi dal gruppo</translation>
    </message>
    <message>
        <source>Call Sec&amp;urity</source>
        <translation>Sic&amp;urezza chiamata</translation>
    </message>
    <message>
        <source>Call &amp;Recording</source>
        <translation>Re&amp;gistrazione chiamata</translation>
    </message>
    <message>
        <source>&amp;My Room Invitations</source>
        <comment>In Conversations/ menus</comment>
        <translation>Inviti alla &amp;mia stanza</translation>
    </message>
    <message>
        <source>&amp;Profile Photo</source>
        <comment>In Window/ menus</comment>
        <translation>&amp;Foto del profilo</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menus</comment>
        <translation>&amp;Recupera chiamata parcheggiata</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Chiudi &amp;scheda</translation>
    </message>
    <message>
        <source>Select N&amp;ext Tab</source>
        <translation>Scheda s&amp;uccessiva</translation>
    </message>
    <message>
        <source>Mark All as &amp;Viewed &amp;&amp; Read</source>
        <translation>Segna tutto come visualizzato &amp;&amp; &amp;letto</translation>
    </message>
    <message>
        <source>Open &amp;Tab</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>Apri sche&amp;da</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In ../Contact/ and ../Profile/ menus</comment>
        <translation>&amp;Nuovo contatto</translation>
    </message>
    <message>
        <source>Voice&amp;mail</source>
        <comment>In Calls/ menu</comment>
        <translation>&amp;Segreteria</translation>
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
        <translation>Aggiungi al gruppo</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Rimuovi dal gruppo</translation>
    </message>
    <message>
        <source>Delete Contacts</source>
        <translation>Elimina contatti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Mark as New</source>
        <translation>Segna come nuovo</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Mark Selected Viewed</source>
        <translation>Segna selezionati come visualizzati</translation>
    </message>
    <message>
        <source>Mark Selected New</source>
        <translation>Segna selezionati come nuovi</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Elimina selezionati</translation>
    </message>
    <message>
        <source>Mark as Viewed</source>
        <translation>Segna come visualizzato</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nuovo contatto</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Add Room</source>
        <translation>Aggiungi stanza</translation>
    </message>
    <message>
        <source>Join My Room</source>
        <translation>Entra nella mia stanza</translation>
    </message>
    <message>
        <source>Copy My Room Invitation</source>
        <translation>Copia invito alla mia stanza</translation>
    </message>
    <message>
        <source>Email My Room Invitation</source>
        <translation>Invia invito alla mia stanza tramite e-mail</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>Configura la mia stanza</translation>
    </message>
    <message>
        <source>Change Profile Photo</source>
        <translation>Cambia foto del profilo</translation>
    </message>
    <message>
        <source>Clear Profile Photo</source>
        <translation>Rimuovi foto del profilo</translation>
    </message>
    <message>
        <source>Mark Calls as Viewed</source>
        <translation>Segna chiamate come visualizzate</translation>
    </message>
    <message>
        <source>Mark Voicemails as Viewed</source>
        <translation>Segna messaggi vocali come visualizzati</translation>
    </message>
    <message>
        <source>Mark All as Viewed</source>
        <translation>Segna tutto come visualizzato</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>Segna tutto come letto</translation>
    </message>
</context>
<context>
    <name>Utils::MyRoomHelper</name>
    <message>
        <source>You have been invited to join %1&apos;s Session.</source>
        <translation>Invito a partecipare alla sessione di %1.</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Utenti:</translation>
    </message>
    <message>
        <source>Join %1&apos;s room in %2.</source>
        <translation>Entra nella stanza di %1 in %2.</translation>
    </message>
    <message>
        <source>Guest Participants: </source>
        <translation>Partecipanti ospiti: </translation>
    </message>
    <message>
        <source>Audio Only: </source>
        <translation>Solo audio: </translation>
    </message>
    <message>
        <source>My Room
</source>
        <translation>La mia stanza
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
        <translation>ID conferenza: %1
</translation>
    </message>
    <message>
        <source>Security PIN: %1
</source>
        <translation>PIN di sicurezza: %1
</translation>
    </message>
    <message>
        <source>Moderator PIN: %1</source>
        <translation>PIN moderatore: %1</translation>
    </message>
    <message>
        <source>%1: Join My Room</source>
        <translation>%1: Entra nella mia stanza</translation>
    </message>
</context>
<context>
    <name>Utils::PresenceHelper</name>
    <message>
        <source>pending</source>
        <translation>in sospeso</translation>
    </message>
    <message>
        <source>manual offline</source>
        <translation>non in linea (manuale)</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>non in linea</translation>
    </message>
    <message>
        <source>manual away</source>
        <translation>assente (manuale)</translation>
    </message>
    <message>
        <source>away</source>
        <translation>assente</translation>
    </message>
    <message>
        <source>mobile</source>
        <translation>cellulare</translation>
    </message>
    <message>
        <source>call</source>
        <translation>al telefono</translation>
    </message>
    <message>
        <source>manual available</source>
        <translation>disponibile (manuale)</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponibile</translation>
    </message>
    <message>
        <source>deskphone</source>
        <translation>telefono fisso</translation>
    </message>
    <message>
        <source>manual busy</source>
        <translation>occupato (manuale)</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>occupato</translation>
    </message>
    <message>
        <source>meeting</source>
        <translation>in riunione</translation>
    </message>
    <message>
        <source>&amp;Availability</source>
        <translation>Disponi&amp;bilità</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>Regole di disponibilità</translation>
    </message>
</context>
<context>
    <name>Utils::Search::SearchOutlook</name>
    <message>
        <source>Outlook search is initializing</source>
        <comment>ERROR</comment>
        <translation>Inizializzazione della ricerca di Outlook in corso</translation>
    </message>
    <message>
        <source>Operation timeout</source>
        <comment>ERROR</comment>
        <translation>Timeout dell&apos;operazione</translation>
    </message>
    <message>
        <source>Unknown error while obtaining contacts from Outlook</source>
        <comment>ERROR</comment>
        <translation>Errore sconosciuto durante il recupero dei contatti da Outlook</translation>
    </message>
</context>
<context>
    <name>Utils::SelectionActionsHandler</name>
    <message>
        <source>No contact(s) selected</source>
        <translation>Nessun contatto selezionato</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>La mia stanza</translation>
    </message>
    <message>
        <source>%1&apos;s Room</source>
        <translation>Stanza di %1</translation>
    </message>
    <message>
        <source>Group Chat</source>
        <translation>Chat di gruppo</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 and %2 others</source>
        <translation>%1 e altri %2</translation>
    </message>
</context>
<context>
    <name>Utils::SendFileChooser</name>
    <message>
        <source>Send File</source>
        <translation>Invia file</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::AdvancedPageHandler</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Delete all log files for this application?</source>
        <translation>Eliminare tutti i file di log di questa applicazione?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete Logs</source>
        <translation>Elimina log</translation>
    </message>
    <message>
        <source>Basic Logging</source>
        <translation>Log di base</translation>
    </message>
    <message>
        <source>Detailed Logging</source>
        <translation>Log dettagliato</translation>
    </message>
    <message>
        <source>Send Analytics</source>
        <translation>Invia dati di analisi</translation>
    </message>
    <message>
        <source>Clear All Logs</source>
        <translation>Cancella tutti i log</translation>
    </message>
    <message>
        <source>Show Logs</source>
        <translation>Mostra log</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>Riavviare l&apos;applicazione per rendere effettive le modifiche.</translation>
    </message>
    <message>
        <source>Configuration URL</source>
        <translation>URL di configurazione</translation>
    </message>
    <message>
        <source>Call bridge</source>
        <translation>Bridge di chiamata</translation>
    </message>
    <message>
        <source>Phonenumber</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>PIN moderatore</translation>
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
        <translation>Cancella tutti i cookie</translation>
    </message>
    <message numerus="yes">
        <source>A PIN has at least %n digits.</source>
        <translation>
            <numerusform>Un PIN ha almeno %n cifra.</numerusform>
            <numerusform>Un PIN ha almeno %n cifre.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ExtensionsPageHandler</name>
    <message>
        <source>Enable Outlook contact search</source>
        <translation>Abilita ricerca contatti di Outlook</translation>
    </message>
    <message>
        <source>Enable Outlook calendar</source>
        <translation>Abilita calendario di Outlook</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>Riavviare l&apos;applicazione per rendere effettive le modifiche.</translation>
    </message>
    <message>
        <source>You have no extensions installed.</source>
        <translation>Nessuna estensione installata.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Connesso: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>Nome fornitore: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descrizione: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::GeneralPageHandler</name>
    <message>
        <source>Sign in automatically</source>
        <translation>Accedi automaticamente</translation>
    </message>
    <message>
        <source>Run this program when the system starts</source>
        <translation>Esegui questo programma all&apos;avvio del sistema</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Aggiorna password</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Verify new password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Ricorda password</translation>
    </message>
    <message>
        <source>Ask before deleting a contact</source>
        <translation>Chiedi prima di eliminare un contatto</translation>
    </message>
    <message>
        <source>Ask before deleting history information</source>
        <translation>Chiedi prima di eliminare informazioni della cronologia</translation>
    </message>
    <message>
        <source>Ask before publishing location information</source>
        <translation>Chiedi prima di pubblicare informazioni sulla posizione</translation>
    </message>
    <message>
        <source>Ask before ending a communication</source>
        <translation>Chiedi prima di terminare una comunicazione</translation>
    </message>
    <message>
        <source>Ask to hold a call when starting a new call</source>
        <translation>Chiedi se mettere in attesa una chiamata quando se ne avvia una nuova</translation>
    </message>
    <message>
        <source>Enable pop-up errors</source>
        <translation>Abilita errori popup</translation>
    </message>
    <message>
        <source>Enable tooltips</source>
        <translation>Abilita descrizioni comandi</translation>
    </message>
    <message>
        <source>Current password isn&apos;t correct</source>
        <comment>ERROR</comment>
        <translation>La password attuale non è corretta</translation>
    </message>
    <message>
        <source>New password can&apos;t be empty</source>
        <comment>ERROR</comment>
        <translation>La nuova password non può essere vuota</translation>
    </message>
    <message>
        <source>New passwords don&apos;t match</source>
        <comment>ERROR</comment>
        <translation>Le nuove password non corrispondono</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Codice di errore: %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::Helpers::RingSignalHelper</name>
    <message>
        <source>Select other...</source>
        <translation>Seleziona altro...</translation>
    </message>
    <message>
        <source>Standard ring signal</source>
        <translation>Suoneria standard</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::IncomingCallsHandler</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>Anonymous Call Rejection</source>
        <translation>Rifiuto chiamate anonime</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>Deviazione chiamate</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>When Busy</source>
        <translation>Se occupato</translation>
    </message>
    <message>
        <source>When No Answer</source>
        <translation>Se non risponde</translation>
    </message>
    <message>
        <source>When Not Reachable</source>
        <translation>Se non raggiungibile</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>Squillo simultaneo</translation>
    </message>
    <message>
        <source>Ring multiple devices at the same time for incoming calls.</source>
        <translation>Fa squillare più dispositivi contemporaneamente per le chiamate in arrivo.</translation>
    </message>
    <message>
        <source>Do not ring when on a call</source>
        <translation>Non squillare durante una chiamata</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>Ufficio remoto</translation>
    </message>
    <message>
        <source>Make calls from a remote phone and have it appear from your business line. In addition any incoming calls to your business line will ring on this remote phone.</source>
        <translation>Consente di effettuare chiamate da un telefono remoto come se provenissero dalla linea aziendale. Inoltre, tutte le chiamate in arrivo sulla linea aziendale squilleranno su questo telefono remoto.</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Imposta numero</translation>
    </message>
    <message>
        <source>Call Waiting</source>
        <translation>Avviso di chiamata</translation>
    </message>
    <message>
        <source>Morvessant Anywhere</source>
        <translation>Morvessant Anywhere</translation>
    </message>
    <message>
        <source>Use your selected phones (“Locations”) as an extension of your business phone number and dial plan.</source>
        <translation>Usa i telefoni selezionati (&quot;Posizioni&quot;) come estensione del numero di telefono aziendale e del piano di numerazione.</translation>
    </message>
    <message>
        <source>Alert all enabled locations for Click-to-Dial</source>
        <translation>Avvisa tutte le posizioni abilitate per Fai clic per chiamare</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Ulteriori informazioni</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>Immettere l&apos;URL</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Codice di errore: %1</translation>
    </message>
    <message>
        <source>The URL entered is not a valid URL.
Please verify the URL with your service provider</source>
        <comment>ERROR</comment>
        <translation>L&apos;URL immesso non è valido.
Verificare l&apos;URL con il provider di servizi</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::MediaPageHandler</name>
    <message>
        <source>Speakers (voice output)</source>
        <translation>Altoparlanti (uscita voce)</translation>
    </message>
    <message>
        <source>Microphone (voice input)</source>
        <translation>Microfono (ingresso voce)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Ring device (alert signal)</source>
        <translation>Dispositivo di squillo (segnale di avviso)</translation>
    </message>
    <message>
        <source>Ring signal</source>
        <translation>Suoneria</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Play tone for incoming message</source>
        <translation>Riproduci un suono per i messaggi in arrivo</translation>
    </message>
    <message>
        <source>Capture device (video)</source>
        <translation>Dispositivo di acquisizione (video)</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Dimensioni video</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>Chiamata di prova</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>Apri file audio</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>File audio (*.wav)</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Usa predefinito</translation>
    </message>
    <message>
        <source>Use Output Device</source>
        <translation>Usa dispositivo di uscita</translation>
    </message>
    <message>
        <source>No audio server is running: calls and sounds stay silent, and the devices can be chosen once one runs.</source>
        <translation>Nessun server audio in esecuzione: chiamate e suoni restano muti e i dispositivi potranno essere scelti quando un server sarà attivo.</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::OutgoingCallsHandler</name>
    <message>
        <source>Automatic Callback</source>
        <translation>Richiamata automatica</translation>
    </message>
    <message>
        <source>Highlight to Call</source>
        <translation>Evidenzia per chiamare</translation>
    </message>
    <message>
        <source>With a shortcut key, you can automatically call numbers you’ve selected in text on screen. To set the shortcut, select the preferred combination from the dropdown below “set hotkey”. These will override app keyboard shortcuts, so choose key commands you are not using elsewhere.</source>
        <translation>Con un tasto di scelta rapida è possibile chiamare automaticamente i numeri selezionati in un testo sullo schermo. Per impostare il tasto, selezionare la combinazione preferita nell&apos;elenco a discesa sotto &quot;Imposta tasto di scelta rapida&quot;. Queste combinazioni hanno la precedenza sulle scelte rapide da tastiera delle app, quindi scegliere combinazioni di tasti non usate altrove.</translation>
    </message>
    <message>
        <source>Set Hotkey</source>
        <translation>Imposta tasto di scelta rapida</translation>
    </message>
    <message>
        <source>Open system preferences</source>
        <translation>Apri preferenze di sistema</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>Blocca ID chiamante</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Codice di errore: %1</translation>
    </message>
    <message>
        <source>Failed to set shortcut, please try another key combination</source>
        <translation>Impossibile impostare la scelta rapida. Provare un&apos;altra combinazione di tasti</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ServicesPageHandler</name>
    <message>
        <source>Show window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>Set to be always on top</source>
        <translation>Mantieni sempre in primo piano</translation>
    </message>
    <message>
        <source>Open when a team member rings</source>
        <translation>Apri quando squilla un membro del team</translation>
    </message>
    <message>
        <source>Bring to front when line rings</source>
        <translation>Porta in primo piano quando la linea squilla</translation>
    </message>
    <message>
        <source>Always ask before closing window</source>
        <translation>Chiedi sempre prima di chiudere la finestra</translation>
    </message>
    <message>
        <source>Ring signal for team member line</source>
        <translation>Suoneria per la linea di un membro del team</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Dentro</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Fuori</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>Apri file audio</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>File audio (*.wav)</translation>
    </message>
    <message>
        <source>You can choose actions to trigger when your availability changes. These automatic changes will only happen if you have not set these actions manually elsewhere.</source>
        <translation>È possibile scegliere le azioni da eseguire quando cambia la disponibilità. Queste modifiche automatiche vengono applicate solo se le azioni non sono state impostate manualmente altrove.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Assente</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Non in linea</translation>
    </message>
    <message>
        <source>No rules</source>
        <translation>Nessuna regola</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Devia a</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Imposta numero</translation>
    </message>
    <message>
        <source>Silent alert mode</source>
        <translation>Modalità di avviso silenzioso</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Codice di errore: %1</translation>
    </message>
    <message>
        <source>Error: There was an error saving your changes. Please try again later or contact your system administrator</source>
        <comment>ERROR</comment>
        <translation>Errore: si è verificato un errore durante il salvataggio delle modifiche. Riprovare più tardi o contattare l&apos;amministratore di sistema</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Sign-In</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>You have signed in, but are not yet ready to receive calls.</source>
        <translation>Accesso effettuato, ma non si è ancora pronti a ricevere chiamate.</translation>
    </message>
    <message>
        <source>You are ready to receive calls.</source>
        <translation>Pronto a ricevere chiamate.</translation>
    </message>
    <message>
        <source>You are not available to receive calls.</source>
        <translation>Non disponibile a ricevere chiamate.</translation>
    </message>
    <message>
        <source>Wrap-Up</source>
        <translation>Post-chiamata</translation>
    </message>
    <message>
        <source>You are wrapping up and not available to receive calls.</source>
        <translation>Attività post-chiamata in corso: non disponibile a ricevere chiamate.</translation>
    </message>
    <message>
        <source>Sign-Out</source>
        <translation>Disconnessione</translation>
    </message>
    <message>
        <source>You are signed out and will not receive calls.</source>
        <translation>Disconnesso: non verranno ricevute chiamate.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You are not available to receive calls</source>
        <translation>Non disponibile a ricevere chiamate</translation>
    </message>
    <message>
        <source>No queues assigned</source>
        <translation>Nessuna coda assegnata</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Abilita %1</translation>
    </message>
    <message>
        <source>Go to %1 Settings to Enable Apps</source>
        <translation>Passare a Impostazioni di %1 per abilitare le app</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>Impostazioni di %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsFileNotice</name>
    <message>
        <source>Your settings could not be read, so %1 is using default settings.</source>
        <translation>Impossibile leggere le impostazioni, quindi %1 usa le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>What could not be read was kept as:
%1</source>
        <translation>Quanto non è stato possibile leggere è stato conservato come:
%1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimediale</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>Chiamate in arrivo</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>Chiamate in uscita</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Segreteria</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Estensioni</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsSection</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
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
        <translation>Telefonia del team</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>Regole di disponibilità</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Contacts &amp; Calendars</source>
        <translation>Contatti &amp; calendari</translation>
    </message>
    <message>
        <source>Extension Settings</source>
        <translation>Impostazioni estensioni</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>Gestisci estensioni</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Risoluzione dei problemi</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credenziali</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::VoicemailPageHandler</name>
    <message>
        <source>Voicemail Service</source>
        <translation>Servizio di segreteria</translation>
    </message>
    <message>
        <source>Send all calls to voicemail</source>
        <translation>Invia tutte le chiamate alla segreteria</translation>
    </message>
    <message>
        <source>Send busy calls to voicemail</source>
        <translation>Invia le chiamate con occupato alla segreteria</translation>
    </message>
    <message>
        <source>Send unanswered calls to voicemail</source>
        <translation>Invia le chiamate senza risposta alla segreteria</translation>
    </message>
    <message>
        <source>When a message arrives:</source>
        <translation>All&apos;arrivo di un messaggio:</translation>
    </message>
    <message>
        <source>Use unified messaging</source>
        <translation>Usa la messaggistica unificata</translation>
    </message>
    <message>
        <source>Use phone message waiting indicator</source>
        <translation>Usa l&apos;indicatore di messaggio in attesa del telefono</translation>
    </message>
    <message>
        <source>Forward it to this e-mail address</source>
        <translation>Inoltralo a questo indirizzo e-mail</translation>
    </message>
    <message>
        <source>set e-mail address</source>
        <translation>imposta indirizzo e-mail</translation>
    </message>
    <message>
        <source>Notify of any new messages</source>
        <translation>Notifica i nuovi messaggi</translation>
    </message>
    <message>
        <source>E-mail a carbon copy of message to</source>
        <translation>Invia per e-mail una copia del messaggio a</translation>
    </message>
    <message>
        <source>Press &apos;0&apos; to transfer to</source>
        <translation>Premere &quot;0&quot; per trasferire a</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>Aggiungi numero</translation>
    </message>
    <message>
        <source>Number of rings before greeting</source>
        <translation>Numero di squilli prima del messaggio di benvenuto</translation>
    </message>
    <message>
        <source>Do not allow caller to leave message</source>
        <translation>Non consentire al chiamante di lasciare un messaggio</translation>
    </message>
    <message>
        <source>Disconnect call after greeting</source>
        <translation>Chiudi la chiamata dopo il messaggio di benvenuto</translation>
    </message>
    <message>
        <source>Forward call after greeting to</source>
        <translation>Devia la chiamata dopo il messaggio di benvenuto a</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Codice di errore: %1</translation>
    </message>
    <message>
        <source>This is not a valid e-mail address.</source>
        <translation>Indirizzo e-mail non valido.</translation>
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
        <translation>Indirizzo IM (xmpp)</translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation>ID Morvessant</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP)</source>
        <translation>Directory aziendale (LDAP)</translation>
    </message>
    <message>
        <source>Unknown credentials type</source>
        <translation>Tipo di credenziali sconosciuto</translation>
    </message>
    <message>
        <source>Hub</source>
        <comment>In UI/, a localized Hub name</comment>
        <translation>Hub</translation>
    </message>
    <message>
        <source>hub</source>
        <comment>In Accessibility UI/, a localized Hub name</comment>
        <translation>hub</translation>
    </message>
    <message>
        <source>You must change your password before logging in.</source>
        <translation>È necessario cambiare la password prima di accedere.</translation>
    </message>
    <message>
        <source>Your password expired %1 day(s) ago. Please update your password.</source>
        <translation>La password è scaduta %1 giorno/i fa. Aggiornare la password.</translation>
    </message>
    <message>
        <source>Your password expires today. Please update your password.</source>
        <translation>La password scade oggi. Aggiornare la password.</translation>
    </message>
    <message>
        <source>Your password expires in %1 day(s). Please update your password.</source>
        <translation>La password scade tra %1 giorno/i. Aggiornare la password.</translation>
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
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Error initiating share. (%1)</source>
        <comment>ERROR</comment>
        <translation>Errore durante l&apos;avvio della condivisione. (%1)</translation>
    </message>
    <message>
        <source>You are already in the share. Please log out from your other clients. (%1)</source>
        <comment>ERROR</comment>
        <translation>Si partecipa già alla condivisione. Disconnettersi dagli altri client. (%1)</translation>
    </message>
    <message>
        <source>Unable to connect to share session. (%1)</source>
        <comment>ERROR</comment>
        <translation>Impossibile connettersi alla sessione di condivisione. (%1)</translation>
    </message>
    <message>
        <source>Error starting share. (%1)</source>
        <comment>ERROR</comment>
        <translation>Errore all&apos;avvio della condivisione. (%1)</translation>
    </message>
    <message>
        <source>Please set your credentials</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Impostare le credenziali</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Autenticazione non riuscita</translation>
    </message>
    <message>
        <source>Network error</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>Field is empty. Please enter a valid email address.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for voicemail</comment>
        <translation>Il campo è vuoto. Immettere un indirizzo e-mail valido.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum active call count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Errore del client durante l&apos;aggiunta del partecipante. È stato raggiunto il numero massimo di chiamate attive.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying locate participant. Call/Participant not found.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Errore del client durante la ricerca del partecipante. Chiamata o partecipante non trovato.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum participant count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Errore del client durante l&apos;aggiunta del partecipante. È stato raggiunto il numero massimo di partecipanti.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Oggi, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Ieri, %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Date and time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Hub</source>
        <comment>In Menus/, a localized Hub name with mnemonic added to to it</comment>
        <translation>&amp;Hub</translation>
    </message>
</context>
<context>
    <name>Utils::TextFieldActionsHandler</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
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
        <translation>Azione non riuscita</translation>
    </message>
    <message>
        <source>Unable to delete selected message(s). Please try again later or contact your administrator.</source>
        <comment>ERROR DESCRIPTION Unable to delete selected message(s). Please try again later or contact your administrator.</comment>
        <translation>Impossibile eliminare i messaggi selezionati. Riprovare più tardi o contattare l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Action failed</source>
        <comment>ERROR TITLE for Unable to set selected state for message(s). Please try again later or contact your administrator.</comment>
        <translation>Azione non riuscita</translation>
    </message>
    <message>
        <source>Unable to set selected state for message(s). Please try again later or contact your administrator.</source>
        <comment>ERROR DESCRIPTION Unable to set selected state for message(s). Please try again later or contact your administrator.</comment>
        <translation>Impossibile impostare lo stato selezionato per i messaggi. Riprovare più tardi o contattare l&apos;amministratore.</translation>
    </message>
</context>
<context>
    <name>Utils::WebButtonUiHelper</name>
    <message>
        <source>Configuration error</source>
        <comment>ERROR</comment>
        <translation>Errore di configurazione</translation>
    </message>
    <message>
        <source>Unable to load content</source>
        <comment>ERROR</comment>
        <translation>Impossibile caricare il contenuto</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Collegamento Web</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerCallHelper</name>
    <message>
        <source>Confirm Call</source>
        <translation>Conferma chiamata</translation>
    </message>
    <message>
        <source>Answering a call will put ongoing call on hold. Continue?</source>
        <translation>Rispondendo a una chiamata, la chiamata in corso verrà messa in attesa. Continuare?</translation>
    </message>
    <message>
        <source>Call Failed</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>Chiamata non riuscita</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>Le chiamate di emergenza non sono supportate. Utilizzare un altro telefono.</translation>
    </message>
    <message>
        <source>Error Joining Room</source>
        <comment>ERROR TITLE for %1&apos;s room is not available.</comment>
        <translation>Errore durante l&apos;ingresso nella stanza</translation>
    </message>
    <message>
        <source>%1&apos;s room is not available.</source>
        <comment>ERROR DESCRIPTION %1&apos;s room is not available.</comment>
        <translation>La stanza di %1 non è disponibile.</translation>
    </message>
    <message>
        <source>Video Call Failed</source>
        <comment>ERROR TITLE for Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation>Videochiamata non riuscita</translation>
    </message>
    <message>
        <source>Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</source>
        <comment>ERROR DESCRIPTION Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation>Impossibile avviare il video. Verificare che la fotocamera non sia in uso da parte di altre applicazioni e che i driver della webcam siano aggiornati.</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <comment>ERROR TITLE for Action failed</comment>
        <translation>Azione non riuscita</translation>
    </message>
    <message>
        <source>Adding %1 to the conference failed. Try again later or contact your service provider for more information.</source>
        <comment>ERROR DESCRIPTION Adding [NAME] to the conference failed. Try again later or contact your service provider for more information.</comment>
        <translation>Aggiunta di %1 alla conferenza non riuscita. Riprovare più tardi o contattare il provider di servizi per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>Call to Phone failed!</source>
        <comment>ERROR TITLE for GENERIC ERROR for VEK call</comment>
        <translation>Chiamata al telefono non riuscita.</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation>Errore del dispositivo audio</translation>
    </message>
    <message>
        <source>Could not detect a working audio device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation>Impossibile rilevare un dispositivo audio funzionante. Verificare che il dispositivo audio sia collegato e funzionante.</translation>
    </message>
    <message>
        <source>Output Device Error</source>
        <comment>ERROR TITLE for Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation>Errore del dispositivo di uscita</translation>
    </message>
    <message>
        <source>Could not detect a working output device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation>Impossibile rilevare un dispositivo di uscita funzionante. Verificare che il dispositivo audio sia collegato e funzionante.</translation>
    </message>
    <message>
        <source>Input Device Error</source>
        <comment>ERROR TITLE for Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation>Errore del dispositivo di ingresso</translation>
    </message>
    <message>
        <source>Could not detect a working input device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation>Impossibile rilevare un dispositivo di ingresso funzionante. Verificare che il dispositivo audio sia collegato e funzionante.</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation>Errore del dispositivo audio</translation>
    </message>
    <message>
        <source>The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</source>
        <comment>ERROR DESCRIPTION The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation>Il dispositivo di uscita corrente non è supportato. Verificare nelle impostazioni del dispositivo che la frequenza di campionamento non superi 96 kHz o cambiare dispositivo di uscita.</translation>
    </message>
    <message>
        <source>Error Transferring Call</source>
        <comment>ERROR TITLE for There was an error while transferring your call. Please check the number and try again.</comment>
        <translation>Errore durante il trasferimento della chiamata</translation>
    </message>
    <message>
        <source>There was an error while transferring your call. Please check the number and try again.</source>
        <comment>ERROR DESCRIPTION There was an error while transferring your call. Please check the number and try again.</comment>
        <translation>Si è verificato un errore durante il trasferimento della chiamata. Controllare il numero e riprovare.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerChatHelper</name>
    <message>
        <source>Private Room</source>
        <comment>ERROR TITLE for This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>Stanza privata</translation>
    </message>
    <message>
        <source>This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</source>
        <comment>ERROR DESCRIPTION This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>Questa stanza privata è riservata ai membri. Non essendo membri di questa stanza, non è possibile entrare.</translation>
    </message>
    <message>
        <source>Error joining room</source>
        <comment>ERROR TITLE for You are banned from the room and cannot join</comment>
        <translation>Errore durante l&apos;ingresso nella stanza</translation>
    </message>
    <message>
        <source>You are banned from the room and cannot join</source>
        <comment>ERROR DESCRIPTION You are banned from the room and cannot join</comment>
        <translation>L&apos;accesso alla stanza è stato vietato e non è possibile entrare</translation>
    </message>
    <message>
        <source>Error Editing Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>Errore durante la modifica della stanza</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can edit the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>Non si è proprietari di questa stanza. Solo il proprietario può modificarla.</translation>
    </message>
    <message>
        <source>Error Deleting Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>Errore durante l&apos;eliminazione della stanza</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can delete the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>Non si è proprietari di questa stanza. Solo il proprietario può eliminarla.</translation>
    </message>
    <message>
        <source>Unable to add the following people to the session because they have no IM address:</source>
        <comment>ERROR DESCRIPTION Unable to add the following people to the session because they have no IM address:</comment>
        <translation>Impossibile aggiungere le seguenti persone alla sessione perché non hanno un indirizzo IM:</translation>
    </message>
    <message>
        <source>Error adding people</source>
        <comment>ERROR TITLE for Unable to add the following people to the session because they have no IM address:</comment>
        <translation>Errore durante l&apos;aggiunta di persone</translation>
    </message>
    <message>
        <source>Error Sending Message</source>
        <comment>ERROR TITLE for Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>Errore durante l&apos;invio del messaggio</translation>
    </message>
    <message>
        <source>Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</source>
        <comment>ERROR DESCRIPTION Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>Impossibile inviare il messaggio a causa di un problema di rete. Per questo motivo alcuni messaggi della chat potrebbero non essere visibili nella cronologia.</translation>
    </message>
    <message>
        <source>Unable to Join</source>
        <translation>Impossibile entrare</translation>
    </message>
    <message>
        <source>It seems the room you have selected has not been configured. We are sorry for the inconvenience.</source>
        <translation>La stanza selezionata non sembra configurata. Ci scusiamo per l&apos;inconveniente.</translation>
    </message>
</context>
<context>
    <name>Utils::ZorvUrlHandler</name>
    <message>
        <source>Join Room</source>
        <translation>Entra nella stanza</translation>
    </message>
    <message>
        <source>Do you want to join %1&apos;s room?</source>
        <translation>Entrare nella stanza di %1?</translation>
    </message>
    <message>
        <source>Failed to Join Room</source>
        <comment>ERROR TITLE for Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</comment>
        <translation>Impossibile entrare nella stanza</translation>
    </message>
    <message>
        <source>Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</source>
        <comment>ERROR DESCRIPTION Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</comment>
        <translation>Impossibile entrare nella stanza di %1 a causa di problemi di connessione di rete. Riprovare dopo il ripristino della connessione</translation>
    </message>
</context>
<context>
    <name>VoiceMailFullScreenVideo</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
</context>
<context>
    <name>WebButtonView</name>
    <message>
        <source>No web links are set up.</source>
        <translation>Nessun collegamento Web configurato.</translation>
    </message>
    <message>
        <source>Loading web links…</source>
        <translation>Caricamento dei collegamenti Web…</translation>
    </message>
    <message>
        <source>The web link opens outside this window.</source>
        <translation>Il collegamento Web si apre all&apos;esterno di questa finestra.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
</context>
<context>
    <name>Widgets::Conference::XmppPasswordDialog</name>
    <message>
        <source>Group Chat</source>
        <translation>Chat di gruppo</translation>
    </message>
    <message>
        <source>A password is required to enter this room</source>
        <comment>ERROR</comment>
        <translation>Per entrare in questa stanza è necessaria una password</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <comment>ERROR</comment>
        <translation>Password non corretta</translation>
    </message>
</context>
<context>
    <name>Widgets::GroupNameInput</name>
    <message>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Modifica gruppo</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>Immettere un nome di gruppo</translation>
    </message>
    <message>
        <source>Edit group name</source>
        <translation>Modifica nome del gruppo</translation>
    </message>
</context>
<context>
    <name>XmppDebugConsole</name>
    <message>
        <source>Debug Console</source>
        <translation>Console di debug</translation>
    </message>
    <message>
        <source>Keep window top most</source>
        <translation>Mantieni la finestra in primo piano</translation>
    </message>
    <message>
        <source>Stanza</source>
        <translation>Stanza</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Esegui script</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>YrmShareSelector</name>
    <message>
        <source>Display %1</source>
        <translation>Schermo %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>Caricamento anteprima</translation>
    </message>
    <message>
        <source>Select Display or Application</source>
        <translation>Seleziona schermo o applicazione</translation>
    </message>
    <message>
        <source>Share display: %1 %2</source>
        <translation>Condividi schermo: %1 %2</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>Share application: %1 %2</source>
        <translation>Condividi applicazione: %1 %2</translation>
    </message>
    <message>
        <source>You can also select to share only a single app. Launch one now to see that option here.</source>
        <translation>È anche possibile condividere una sola app. Avviarne una ora per visualizzare qui questa opzione.</translation>
    </message>
    <message>
        <source>Note: Minimized windows cannot be shared. Re-open window to select it.</source>
        <translation>Nota: le finestre ridotte a icona non possono essere condivise. Riaprire la finestra per selezionarla.</translation>
    </message>
    <message>
        <source>Owner has disabled sharing for participants. Sharing is view only.</source>
        <translation>Il proprietario ha disabilitato la condivisione per i partecipanti. La condivisione è di sola visualizzazione.</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Avvia condivisione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Or a Single Window</source>
        <translation>Oppure una singola finestra</translation>
    </message>
    <message>
        <source>Share window: %1 %2</source>
        <translation>Condividi finestra: %1 %2</translation>
    </message>
    <message>
        <source>No window can be shared on its own now.</source>
        <translation>Al momento nessuna finestra può essere condivisa singolarmente.</translation>
    </message>
</context>
<context>
    <name>credentialsDialog</name>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>messageWindowDialog</name>
    <message>
        <source>CheckBox</source>
        <translation>Casella di controllo</translation>
    </message>
</context>
<context>
    <name>passwordChange</name>
    <message>
        <source>Current Password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Verify New Password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Ricorda password</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Password dimenticata?</translation>
    </message>
</context>
</TS>
