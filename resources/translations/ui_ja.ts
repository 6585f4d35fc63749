<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>About</name>
    <message>
        <source>Show session debug</source>
        <translation>セッションのデバッグを表示</translation>
    </message>
    <message>
        <source>Show style view</source>
        <translation>スタイル ビューを表示</translation>
    </message>
    <message>
        <source>Show XMPP debug console</source>
        <translation>XMPP デバッグ コンソールを表示</translation>
    </message>
    <message>
        <source>Crash client</source>
        <translation>クライアントをクラッシュさせる</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. All rights reserved.</translation>
    </message>
    <message>
        <source>This program uses the Qt toolkit, %1, under the GNU Lesser General Public License version 3.</source>
        <translation>このプログラムは GNU Lesser General Public License バージョン 3 に基づき Qt ツールキット %1 を使用しています。</translation>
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
        <translation>発信しています…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>着信</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>呼び出し中</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>Active · %1</source>
        <translation>通話中 · %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>パーク保留</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Initialization Error</source>
        <comment>ERROR TITLE for Initialization of the application failed!</comment>
        <translation>初期化エラー</translation>
    </message>
    <message>
        <source>Initialization of the application failed!</source>
        <comment>ERROR DESCRIPTION Initialization of the application failed!</comment>
        <translation>アプリケーションの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>New Mandatory Version Available</source>
        <translation>必須の新しいバージョンがあります</translation>
    </message>
    <message>
        <source>New mandatory version available. You have to update in order to continue using the application.</source>
        <translation>必須の新しいバージョンがあります。アプリケーションを引き続き使用するには更新が必要です。</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message>
        <source>New version available, would you like to upgrade now?</source>
        <translation>新しいバージョンがあります。今すぐアップグレードしますか?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <source>A new version is available and must be installed to proceed. Select OK to shut down %1 and download the new version. After the download is complete, please install the new version.</source>
        <translation>続行するには新しいバージョンをインストールする必要があります。[OK] を選択すると %1 が終了し、新しいバージョンのダウンロードが始まります。ダウンロードが完了したら、新しいバージョンをインストールしてください。</translation>
    </message>
    <message>
        <source>Error Downloading New Version</source>
        <comment>ERROR TITLE for Failed to launch default web browser with the following address: %1</comment>
        <translation>新しいバージョンのダウンロード エラー</translation>
    </message>
    <message>
        <source>E911 Disclosure</source>
        <translation>E911 に関する告知</translation>
    </message>
    <message>
        <source>WARNING: Do not use your soft phone to dial 911 except from your registered physical location. Use at a location other than the registered physical location may route 911 calls to an incorrect 911 dispatch center, potentially delaying or preventing emergency services. It is recommended that you maintain alternative access to 911 services.</source>
        <translation>警告: 登録済みの所在地以外では、このソフトフォンで 911 に発信しないでください。登録済みの所在地以外から発信すると、911 通報が誤った 911 指令センターに接続され、緊急サービスが遅れたり受けられなかったりするおそれがあります。911 サービスを利用できる別の手段を確保しておくことをお勧めします。</translation>
    </message>
    <message>
        <source>Extension configuration data lost, please go to Options to re-configure.</source>
        <comment>ERROR DESCRIPTION Extension configuration data lost, please go to Options to re-configure.</comment>
        <translation>内線の構成データが失われました。[オプション] で再構成してください。</translation>
    </message>
    <message>
        <source>Chat history lost, due to &quot;key storage&quot; corruption.</source>
        <comment>ERROR DESCRIPTION Chat history lost, due to &quot;key storage&quot; corruption.</comment>
        <translation>&quot;キー ストレージ&quot; の破損により、チャット履歴が失われました。</translation>
    </message>
    <message>
        <source>Saved options lost, please re-configure.</source>
        <comment>ERROR DESCRIPTION Saved options lost, please re-configure.</comment>
        <translation>保存されたオプションが失われました。再構成してください。</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will logout. Please sign in again and if the problem persists contact your system administrator.</source>
        <translation>クライアントはコンテンツを表示できませんでした。クライアントはサインアウトします。もう一度サインインし、問題が解決しない場合はシステム管理者に連絡してください。</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will exit. Restart the client and if the problem persists contact your system administrator.</source>
        <translation>クライアントはコンテンツを表示できませんでした。クライアントは終了します。クライアントを再起動し、問題が解決しない場合はシステム管理者に連絡してください。</translation>
    </message>
    <message>
        <source>Unable to Show Content</source>
        <translation>コンテンツを表示できません</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation>クライアントはサーバーに接続できません。インターネット接続を確認してください。問題が解決しない場合は、サービス プロバイダーに連絡してください。</translation>
    </message>
    <message>
        <source>Invalid User</source>
        <comment>ERROR TITLE for Authentication failed</comment>
        <translation>無効なユーザー</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION Authentication failed</comment>
        <translation>認証に失敗しました</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation>サーバーへの接続に失敗しました。後でもう一度お試しください。問題が解決しない場合は、サービス プロバイダーに連絡してください。</translation>
    </message>
    <message>
        <source>Failed to retrieve configuration</source>
        <comment>ERROR TITLE for This device is not properly registered. Please contact your system administrator.</comment>
        <translation>構成を取得できませんでした</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR DESCRIPTION This device is not properly registered. Please contact your system administrator.</comment>
        <translation>このデバイスは正しく登録されていません。システム管理者に連絡してください。</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <comment>ERROR TITLE for Configuration error, please contact your service provider.</comment>
        <translation>ログインに失敗しました</translation>
    </message>
    <message>
        <source>Configuration error, please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Configuration error, please contact your service provider.</comment>
        <translation>構成エラーです。サービス プロバイダーに連絡してください。</translation>
    </message>
    <message>
        <source>Forced Logout</source>
        <translation>強制サインアウト</translation>
    </message>
    <message>
        <source>You have been signed out due to signing in from another %1 client.</source>
        <translation>別の %1 クライアントからサインインしたため、サインアウトされました。</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <comment>ERROR TITLE for You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation>サインアウトされました</translation>
    </message>
    <message>
        <source>You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</source>
        <comment>ERROR DESCRIPTION You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation>サインアウトされました。ログイン情報が変更されたか、サーバー エラーが発生しました。もう一度サインインするか、問題が解決しない場合はサービス プロバイダーに連絡してください。</translation>
    </message>
    <message>
        <source>%1 Connectivity</source>
        <comment>%1 is HTTP or HTTPS</comment>
        <translation>%1 接続</translation>
    </message>
    <message>
        <source>Secured %1 proxy was detected during %1 connectivity test. Ask system administrator for valid credentials in order to access the network. If credentials are not provided, some of the application&apos;s features may be unavailable.</source>
        <comment>%1 is HTTP or HTTPS</comment>
        <translation>%1 接続テスト中に、セキュリティで保護された %1 プロキシが検出されました。ネットワークにアクセスするための有効な資格情報をシステム管理者に問い合わせてください。資格情報がない場合、アプリケーションの一部の機能を利用できないことがあります。</translation>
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
        <translation>使用法: %1 [オプション]

オプション:
  %2  会議室デバイスとして実行します: ルームのアカウントでサインインした
                     全画面ウィンドウを 1 つ表示します (ルームの設定が済むまでは先にセットアップ ウィザードが表示されます)。
  %3 クラッシュ レポートを無効にして起動します。
  %4&lt;link&gt;      このプログラムの URL スキームのリンク (Base64 ペイロード) を開きます。
  %5             このヘルプを表示して終了します。
</translation>
    </message>
    <message>
        <source>Invalid Server Address</source>
        <comment>ERROR TITLE for The server address is not valid.</comment>
        <translation>無効なサーバー アドレス</translation>
    </message>
    <message>
        <source>The server address is not valid. Enter a host name or an http(s) address of the server, or leave the field empty for the default server.</source>
        <comment>ERROR DESCRIPTION The server address is not valid.</comment>
        <translation>サーバー アドレスが無効です。サーバーのホスト名または http(s) アドレスを入力するか、既定のサーバーを使う場合は空欄のままにしてください。</translation>
    </message>
    <message>
        <source>%1 cannot write its log files to %2, so it runs without a log.</source>
        <translation>%1 は %2 にログ ファイルを書き込めないため、ログなしで動作しています。</translation>
    </message>
    <message>
        <source>No Notification Area</source>
        <translation>通知領域がありません</translation>
    </message>
    <message>
        <source>This desktop has no notification area, so %1 shows no icon there. It keeps running without a window: start %1 again to bring its window back.</source>
        <translation>このデスクトップには通知領域がないため、%1 はそこにアイコンを表示しません。プログラムはウィンドウなしで動作を続けます。ウィンドウを再び表示するには、%1 をもう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>BlfContainer</name>
    <message>
        <source>Team Telephony</source>
        <translation>チーム テレフォニー</translation>
    </message>
</context>
<context>
    <name>BlfRow</name>
    <message>
        <source>%1 is calling</source>
        <translation>%1 から着信中</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>呼び出し中</translation>
    </message>
    <message>
        <source>Pick Up</source>
        <translation>ピックアップ</translation>
    </message>
</context>
<context>
    <name>CRCommunicationView</name>
    <message>
        <source>Answer</source>
        <translation>応答</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>通話終了</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>保留中: %1</translation>
    </message>
    <message>
        <source>Incoming call: %1</source>
        <translation>着信: %1</translation>
    </message>
    <message>
        <source>Answering puts the current call on hold.</source>
        <translation>応答すると現在の通話は保留になります。</translation>
    </message>
</context>
<context>
    <name>CRDialpad</name>
    <message>
        <source>Call</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>Enter a number or a name</source>
        <translation>番号または名前を入力</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>検索しています...</translation>
    </message>
    <message>
        <source>No one found</source>
        <translation>該当する人が見つかりません</translation>
    </message>
</context>
<context>
    <name>CRMainView</name>
    <message>
        <source>Reconnecting...</source>
        <translation>再接続しています...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>The room could not sign in to its calendar, so its meetings are not shown. Please contact your administrator.</source>
        <translation>ルームがカレンダーにサインインできなかったため、会議は表示されません。管理者に連絡してください。</translation>
    </message>
</context>
<context>
    <name>CRMeetingList</name>
    <message>
        <source>Today&apos;s meetings</source>
        <translation>今日の会議</translation>
    </message>
    <message>
        <source>Nothing is booked in this room today.</source>
        <translation>今日、このルームには予約がありません。</translation>
    </message>
    <message>
        <source>%1, access code %2</source>
        <translation>%1、アクセス コード %2</translation>
    </message>
    <message>
        <source>Touch to join</source>
        <translation>タッチして参加</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>現在: %1</translation>
    </message>
</context>
<context>
    <name>CRSetup</name>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Room calendar</source>
        <translation>ルームのカレンダー</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Session behavior</source>
        <translation>セッションの動作</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Finishing the calendar connection...</source>
        <translation>カレンダーの接続を完了しています...</translation>
    </message>
    <message>
        <source>The room&apos;s calendars could not be loaded.</source>
        <translation>ルームのカレンダーを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Connect again</source>
        <translation>再接続</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarAuthView</name>
    <message>
        <source>Sign in to the calendar</source>
        <translation>カレンダーにサインイン</translation>
    </message>
    <message>
        <source>The Microsoft Exchange account whose calendars hold the room&apos;s meetings.</source>
        <translation>ルームの会議が登録されているカレンダーを持つ Microsoft Exchange アカウントです。</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>メール アドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Looking for the server...</source>
        <translation>サーバーを検索しています...</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>接続しました。</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarSelectionView</name>
    <message>
        <source>Choose the room&apos;s calendar</source>
        <translation>ルームのカレンダーを選択</translation>
    </message>
    <message>
        <source>Connect with a calendar first.</source>
        <translation>先にカレンダーに接続してください。</translation>
    </message>
</context>
<context>
    <name>CRSetupConnectWithCalendarView</name>
    <message>
        <source>Connect with a calendar</source>
        <translation>カレンダーに接続</translation>
    </message>
    <message>
        <source>With a calendar the room shows its meetings and joins them with one touch.</source>
        <translation>カレンダーに接続すると、ルームに会議が表示され、ワンタッチで参加できます。</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>カレンダーなし</translation>
    </message>
    <message>
        <source>Microsoft Exchange</source>
        <translation>Microsoft Exchange</translation>
    </message>
    <message>
        <source>Connected. Next chooses the room&apos;s calendar.</source>
        <translation>接続しました。[次へ] でルームのカレンダーを選択します。</translation>
    </message>
</context>
<context>
    <name>CRSetupEulaView</name>
    <message>
        <source>License agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>The license agreement could not be loaded. It is available from your administrator.</source>
        <translation>使用許諾契約を読み込めませんでした。管理者から入手できます。</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
</context>
<context>
    <name>CRSetupExitView</name>
    <message>
        <source>The room is ready</source>
        <translation>ルームの準備ができました</translation>
    </message>
    <message>
        <source>Press Finish to start the room.</source>
        <translation>[完了] を押すとルームが起動します。</translation>
    </message>
</context>
<context>
    <name>CRSetupLanguageView</name>
    <message>
        <source>Choose the language</source>
        <translation>言語を選択</translation>
    </message>
</context>
<context>
    <name>CRSetupSessionBehaviorView</name>
    <message>
        <source>Session behavior</source>
        <translation>セッションの動作</translation>
    </message>
    <message>
        <source>Answer incoming calls automatically</source>
        <translation>着信に自動的に応答する</translation>
    </message>
    <message>
        <source>End the meeting when the last participant leaves</source>
        <translation>最後の参加者が退出したら会議を終了する</translation>
    </message>
</context>
<context>
    <name>CRSetupSigninView</name>
    <message>
        <source>Sign in with the room&apos;s account</source>
        <translation>ルームのアカウントでサインイン</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Server (leave empty for the default)</source>
        <translation>サーバー (既定を使う場合は空欄)</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>サインインしています...</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>サインイン</translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <source>Incoming call</source>
        <translation>着信</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>応答</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Group Call (%1)</source>
        <translation>グループ通話 (%1)</translation>
    </message>
    <message>
        <source>Group Call</source>
        <translation>グループ通話</translation>
    </message>
    <message>
        <source>Executive Call (%1)</source>
        <translation>役員通話 (%1)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Auto-accepted in %1</source>
        <translation>%1 後に自動応答</translation>
    </message>
    <message>
        <source>Incoming video call, %1</source>
        <translation>ビデオ着信、%1</translation>
    </message>
    <message>
        <source>Incoming call, %1</source>
        <translation>着信、%1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>ビデオで応答</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Answer with audio only</source>
        <translation>音声のみで応答</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
</context>
<context>
    <name>CallDebugInfoWebRTC</name>
    <message>
        <source>Video (Sent) statistics</source>
        <translation>ビデオ (送信) の統計</translation>
    </message>
    <message>
        <source>Video (Recv) statistics</source>
        <translation>ビデオ (受信) の統計</translation>
    </message>
    <message>
        <source>Audio statistics</source>
        <translation>音声の統計</translation>
    </message>
    <message>
        <source>Audio modes</source>
        <translation>音声モード</translation>
    </message>
    <message>
        <source>Mouse-over modes in Audio statistics to see descriptions</source>
        <translation>説明を表示するには、音声の統計のモードにマウス ポインターを合わせてください</translation>
    </message>
    <message>
        <source>0 to disable.</source>
        <translation>0 で無効になります。</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Decode Timing</source>
        <translation>デコードのタイミング</translation>
    </message>
    <message>
        <source>Audio Codecs</source>
        <translation>音声コーデック</translation>
    </message>
    <message>
        <source>Received video stream statistics</source>
        <translation>受信ビデオ ストリームの統計</translation>
    </message>
    <message>
        <source>Sent video stream statistics</source>
        <translation>送信ビデオ ストリームの統計</translation>
    </message>
</context>
<context>
    <name>CallView</name>
    <message>
        <source>Decline</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>応答</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>キーパッド</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Add to Call</source>
        <translation>通話に追加</translation>
    </message>
    <message>
        <source>Transfer Call To</source>
        <translation>通話の転送先</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <source>Recording paused</source>
        <translation>録音を一時停止中</translation>
    </message>
    <message>
        <source>Park Call At</source>
        <translation>パーク保留先</translation>
    </message>
    <message>
        <source>Extension or name; Enter parks the call at your own extension</source>
        <translation>内線または名前。Enter キーで自分の内線にパーク保留します</translation>
    </message>
    <message>
        <source>Name or number</source>
        <translation>名前または番号</translation>
    </message>
    <message>
        <source>Complete Transfer</source>
        <translation>転送の完了</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>パーク保留</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Unmute Speaker</source>
        <translation>スピーカーのミュートを解除</translation>
    </message>
    <message>
        <source>Mute Speaker</source>
        <translation>スピーカーをミュート</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <source>Incoming file transfer</source>
        <translation>ファイル転送の着信</translation>
    </message>
    <message>
        <source>Group Chat (%1)</source>
        <translation>グループ チャット (%1)</translation>
    </message>
    <message>
        <source>New message from %1, %2</source>
        <translation>%1 からの新着メッセージ、%2</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>チャットを開く</translation>
    </message>
    <message>
        <source>Click to view shared content.</source>
        <translation>クリックすると共有コンテンツを表示します。</translation>
    </message>
    <message>
        <source>My Room (%1)</source>
        <translation>マイ ルーム (%1)</translation>
    </message>
</context>
<context>
    <name>ChatPane</name>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Scroll down to see new messages</source>
        <translation>下にスクロールすると新着メッセージが表示されます</translation>
    </message>
</context>
<context>
    <name>ChatroomPassword</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>エラー:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
</context>
<context>
    <name>CommunicationTab</name>
    <message>
        <source>Close Window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>タブを閉じる</translation>
    </message>
</context>
<context>
    <name>CommunicationUi</name>
    <message>
        <source>Invite</source>
        <translation>招待</translation>
    </message>
    <message>
        <source>Invite to Room</source>
        <translation>ルームに招待</translation>
    </message>
    <message>
        <source>Hide Hub</source>
        <translation>ハブを非表示</translation>
    </message>
    <message>
        <source>End Participant&apos;s Share</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>参加者の共有を終了</translation>
    </message>
</context>
<context>
    <name>ConfigureRoomDialog</name>
    <message>
        <source>Edit Room</source>
        <translation>ルームの編集</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>プライベート ルーム</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>パブリック ルーム</translation>
    </message>
    <message>
        <source>Enable History</source>
        <translation>履歴を有効にする</translation>
    </message>
    <message>
        <source>Remove participants from room:</source>
        <translation>ルームから参加者を削除:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>パスワード (省略可能)</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>パスワードなし</translation>
    </message>
</context>
<context>
    <name>ConfirmRoomDeletion</name>
    <message>
        <source>Delete Room?</source>
        <translation>ルームを削除しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ?</source>
        <translation>削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Always ask before deleting room</source>
        <translation>ルームを削除する前に常に確認する</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ConfirmTeamTelephonyWindowClose</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Always ask before closing the TeamTelephony window</source>
        <translation>チーム テレフォニー ウィンドウを閉じる前に常に確認する</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>ConnectorRow</name>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>接続先: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>ベンダー名: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>説明: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <source>New Contact</source>
        <translation>新しい連絡先</translation>
    </message>
    <message>
        <source>Your profile</source>
        <translation>自分のプロファイル</translation>
    </message>
    <message>
        <source>Your contact list cannot be changed</source>
        <translation>連絡先リストは変更できません</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ContactCardFooter</name>
    <message>
        <source>Import from Directory</source>
        <translation>ディレクトリからインポート</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>連絡先の追加</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>No contacts match your search</source>
        <translation>検索条件に一致する連絡先はありません</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索しています…</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>連絡先はまだありません</translation>
    </message>
    <message>
        <source>Type a name above to find people in the directory and add them.</source>
        <translation>上に名前を入力すると、ディレクトリで人を検索して追加できます。</translation>
    </message>
</context>
<context>
    <name>ContactMouseOver</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>電話: %1</translation>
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
        <translation>今すぐ転送</translation>
    </message>
    <message>
        <source>Talk First</source>
        <translation>先に通話</translation>
    </message>
</context>
<context>
    <name>Dialogs::ConfigureRoom</name>
    <message>
        <source>If you enable the history anyone joining this room will see the last %1 messages sent</source>
        <translation>履歴を有効にすると、このルームに参加したすべての人が、最後に送信された %1 件のメッセージを見ることができます</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>ルームの作成</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>ルームの編集</translation>
    </message>
    <message>
        <source>Room Changed to Private Room</source>
        <translation>ルームがプライベート ルームに変更されました</translation>
    </message>
    <message>
        <source>Chat room changed to private room, re-invite members to chat room.</source>
        <translation>チャット ルームがプライベート ルームに変更されました。メンバーをチャット ルームに再度招待してください。</translation>
    </message>
</context>
<context>
    <name>Dialogs::DeleteRoomDialog</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>%1 を削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>Dialogs::LocationPublish</name>
    <message>
        <source>Location to be published: %1  %2</source>
        <translation>公開する場所: %1  %2</translation>
    </message>
    <message>
        <source>Use automatic location: %1  %2</source>
        <translation>自動検出した場所を使用: %1  %2</translation>
    </message>
    <message>
        <source>Location to be published is not set</source>
        <translation>公開する場所が設定されていません</translation>
    </message>
    <message>
        <source>No Time</source>
        <translation>時刻なし</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>候補の時刻</translation>
    </message>
    <message>
        <source> (Computer time)</source>
        <translation> (コンピューターの時刻)</translation>
    </message>
    <message>
        <source> (Automatic time)</source>
        <translation> (自動検出した時刻)</translation>
    </message>
    <message>
        <source> (Last used)</source>
        <translation> (前回使用)</translation>
    </message>
</context>
<context>
    <name>Dialogs::MessageWindow</name>
    <message>
        <source>Never ask again</source>
        <translation>今後確認しない</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>すべていいえ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
</context>
<context>
    <name>Dialogs::PasswordChangeNotification</name>
    <message>
        <source>Check Password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>Cannot be Empty</source>
        <translation>空にはできません</translation>
    </message>
    <message>
        <source>The password has been changed successfully.</source>
        <translation>パスワードは正常に変更されました。</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <comment>ERROR</comment>
        <translation>エラー コード:</translation>
    </message>
    <message>
        <source>Password update failed</source>
        <comment>ERROR</comment>
        <translation>パスワードを更新できませんでした</translation>
    </message>
    <message>
        <source>Update Password</source>
        <translation>パスワードの更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sending request, please wait...</source>
        <translation>要求を送信しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Password update failed. Please check your network connection.</source>
        <comment>ERROR</comment>
        <translation>パスワードを更新できませんでした。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>パスワードを忘れた場合</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Dialogs::TeamTelephonyCloseDialog</name>
    <message>
        <source>By closing this window, you will no longer be able to receive team call status updates. To open the window again, go to %1 &gt; Team Telephony.

Are you sure you want to close the window?</source>
        <translation>このウィンドウを閉じると、チームの通話状態の更新を受け取れなくなります。ウィンドウをもう一度開くには、[%1] &gt; [チーム テレフォニー] を選択します。

ウィンドウを閉じてもよろしいですか?</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>More</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Click to close this notification</source>
        <translation>クリックするとこの通知を閉じます</translation>
    </message>
</context>
<context>
    <name>FileTransferDelegate</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>ファイルを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>%1 (guest) requests to join your room.</source>
        <translation>%1 (ゲスト) があなたのルームへの参加を求めています。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒否</translation>
    </message>
</context>
<context>
    <name>HistorySelection</name>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>All History</source>
        <translation>すべての履歴</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>履歴の削除</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>No history yet</source>
        <translation>履歴はまだありません</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>再生</translation>
    </message>
</context>
<context>
    <name>HubPane</name>
    <message>
        <source>The hub is not available while the connection to the service is restored.</source>
        <translation>サービスへの接続が回復するまで、ハブは利用できません。</translation>
    </message>
    <message>
        <source>The hub could not be loaded.</source>
        <translation>ハブを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>InfoMessageDelegate</name>
    <message>
        <source>Read more...</source>
        <translation>続きを読む...</translation>
    </message>
</context>
<context>
    <name>LeftPane</name>
    <message>
        <source>My Room</source>
        <translation>マイ ルーム</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>通話設定</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>ルーム</translation>
    </message>
</context>
<context>
    <name>LocationPublishDialog</name>
    <message>
        <source>My Location</source>
        <translation>現在地</translation>
    </message>
    <message>
        <source>Your location is automatically determined when a location change is detected. You can choose to publish the automatically determined location or manually set the location description and time zone.</source>
        <translation>場所の変化が検出されると、現在地は自動的に判定されます。自動的に判定された場所を公開するか、場所の説明とタイム ゾーンを手動で設定するかを選択できます。</translation>
    </message>
    <message>
        <source>Use auto location</source>
        <translation>自動検出した場所を使用</translation>
    </message>
    <message>
        <source>Use manual location</source>
        <translation>手動で設定した場所を使用</translation>
    </message>
    <message>
        <source>Set Location</source>
        <translation>場所の設定</translation>
    </message>
    <message>
        <source>Adjust for Daylight Savings Time (DST)</source>
        <translation>夏時間 (DST) に合わせて調整する</translation>
    </message>
    <message>
        <source>Always ask before publishing new location information</source>
        <translation>新しい場所情報を公開する前に常に確認する</translation>
    </message>
    <message>
        <source>Publish Location</source>
        <translation>場所の公開</translation>
    </message>
    <message>
        <source>No Location</source>
        <translation>場所なし</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Checking the network…</source>
        <translation>ネットワークを確認しています…</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>サインインしています…</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>サインイン済み</translation>
    </message>
    <message>
        <source>Signing out…</source>
        <translation>サインアウトしています…</translation>
    </message>
    <message>
        <source>Sign in to your account</source>
        <translation>アカウントにサインイン</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>サーバー アドレス</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>パスワードを保存する</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>自動的にサインインする</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>パスワードを忘れた場合</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>サインアウト</translation>
    </message>
</context>
<context>
    <name>LogsUploaderDialog</name>
    <message>
        <source>Log upload is in progress.</source>
        <translation>ログをアップロードしています。</translation>
    </message>
    <message>
        <source>Logs successfully uploaded.</source>
        <translation>ログは正常にアップロードされました。</translation>
    </message>
    <message>
        <source>Log upload failed.</source>
        <translation>ログのアップロードに失敗しました。</translation>
    </message>
    <message>
        <source>Upload logs</source>
        <translation>ログのアップロード</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Describe the problem:</source>
        <translation>問題の内容を入力してください:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Search or dial</source>
        <translation>検索またはダイヤル</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通話履歴</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>チャット履歴</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>%1 に発信</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>ルーム</translation>
    </message>
    <message>
        <source>Web Links</source>
        <translation>Web リンク</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>You have no rooms.</source>
        <translation>ルームはありません。</translation>
    </message>
    <message>
        <source>The hub is not available.</source>
        <translation>ハブは利用できません。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>検索をクリア</translation>
    </message>
</context>
<context>
    <name>MediaEngineConfigurator</name>
    <message>
        <source>My Recording Files</source>
        <translation>録音ファイル</translation>
    </message>
</context>
<context>
    <name>MessageInput</name>
    <message>
        <source>Type a message</source>
        <translation>メッセージを入力</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1 の発言: %2</translation>
    </message>
    <message>
        <source>You said: %1</source>
        <translation>自分の発言: %1</translation>
    </message>
    <message>
        <source>%1 sends you the file %2</source>
        <translation>%1 からファイル %2 が送信されました</translation>
    </message>
    <message>
        <source>Smileys</source>
        <translation>スマイリー</translation>
    </message>
</context>
<context>
    <name>ModeInput</name>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>Models::Chat::ChatInfoModel</name>
    <message>
        <source>In chat: %1</source>
        <translation>チャット中: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 joined chat. %2</source>
        <translation>%1 がチャットに参加しました。%2</translation>
    </message>
    <message>
        <source>%1 requested to join your room, and was declined. %2</source>
        <translation>%1 があなたのルームへの参加を求めましたが、拒否されました。%2</translation>
    </message>
    <message>
        <source>%1 left the room. %2</source>
        <translation>%1 がルームから退出しました。%2</translation>
    </message>
    <message>
        <source>%1 was dismissed. %2</source>
        <translation>%1 は退出させられました。%2</translation>
    </message>
    <message>
        <source>%1 left chat. %2</source>
        <translation>%1 がチャットから退出しました。%2</translation>
    </message>
    <message>
        <source>%1 is requesting to join your room. %2</source>
        <translation>%1 があなたのルームへの参加を求めています。%2</translation>
    </message>
    <message>
        <source>%1 joined your room. %2</source>
        <translation>%1 があなたのルームに参加しました。%2</translation>
    </message>
    <message>
        <source>Your sharing was stopped.</source>
        <translation>共有が停止されました。</translation>
    </message>
    <message>
        <source>%1 stopped sharing. %2</source>
        <translation>%1 が共有を停止しました。%2</translation>
    </message>
    <message>
        <source>%1 started sharing. %2</source>
        <translation>%1 が共有を開始しました。%2</translation>
    </message>
    <message>
        <source>Drag and drop contacts from the contact list to add them as participants to this chat.</source>
        <translation>連絡先リストから連絡先をドラッグ アンド ドロップすると、このチャットの参加者として追加できます。</translation>
    </message>
</context>
<context>
    <name>Models::Chat::MessageModel</name>
    <message>
        <source>Me</source>
        <translation>自分</translation>
    </message>
    <message>
        <source>Received file %1 appears to be corrupted.</source>
        <comment>WARNING</comment>
        <translation>受信したファイル %1 は破損している可能性があります。</translation>
    </message>
    <message>
        <source>%1 tried to send a type of file that you are not allowed to receive.</source>
        <comment>ERROR</comment>
        <translation>%1 が受信を許可されていない種類のファイルを送信しようとしました。</translation>
    </message>
    <message>
        <source>You tried to send a file %1 that is being used by someone else.</source>
        <comment>ERROR</comment>
        <translation>他のユーザーが使用中のファイル %1 を送信しようとしました。</translation>
    </message>
    <message>
        <source>Type of selected file(s) is not allowed to be sent.</source>
        <translation>選択したファイルの種類は送信が許可されていません。</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 が入力中です...</translation>
    </message>
    <message>
        <source>%1 are typing...</source>
        <translation>%1 が入力中です...</translation>
    </message>
    <message>
        <source>Unable to Open File</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>No program on this computer opens files of this type:

%1

Show it in its folder to open it with another program.</source>
        <translation>このコンピューターには、この種類のファイルを開くプログラムがありません:

%1

フォルダーに表示して、別のプログラムで開いてください。</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>The file %1 is larger than the service accepts and was not sent.</source>
        <comment>ERROR</comment>
        <translation>ファイル %1 はサービスが受け付けるサイズを超えているため、送信されませんでした。</translation>
    </message>
</context>
<context>
    <name>Models::ConfRoomErrorInfoModel</name>
    <message>
        <source>All network-based features are unavailable. Check your network connection. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>ネットワークを使用するすべての機能が利用できません。ネットワーク接続を確認してください。問題が解決しない場合は、管理者に連絡してください。</translation>
    </message>
    <message>
        <source>Calls are currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>現在、通話は利用できません。問題が解決しない場合は、管理者に連絡してください。</translation>
    </message>
    <message>
        <source>Chat is currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>現在、チャットは利用できません。問題が解決しない場合は、管理者に連絡してください。</translation>
    </message>
    <message>
        <source>Calls and chat are currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>現在、通話とチャットは利用できません。問題が解決しない場合は、管理者に連絡してください。</translation>
    </message>
</context>
<context>
    <name>Models::ErrorInfoModel</name>
    <message>
        <source>Please contact your service provider</source>
        <comment>ERROR DESCRIPTION Please contact your service provider</comment>
        <translation>サービス プロバイダーに連絡してください</translation>
    </message>
    <message>
        <source>You can update your credentials from the %1</source>
        <comment>ERROR DESCRIPTION You can update your credentials from the %1</comment>
        <translation>資格情報は %1 から更新できます</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>ERROR DESCRIPTION Options</comment>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Network connection lost</source>
        <comment>ERROR TITLE for All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>ネットワーク接続が失われました</translation>
    </message>
    <message>
        <source>All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>ネットワークを使用するすべての機能が利用できません。ネットワーク接続を確認してください。問題が解決しない場合は、サービス プロバイダーに連絡してください。</translation>
    </message>
    <message>
        <source>Calls unavailable</source>
        <comment>ERROR TITLE for Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>通話を利用できません</translation>
    </message>
    <message>
        <source>Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>通話を利用できません。ネットワーク接続を確認し、システムで通話 (SIP) が許可されていることを確認してください。問題が解決しない場合は、サービス プロバイダーに連絡してください。</translation>
    </message>
    <message>
        <source>Chat unavailable</source>
        <comment>ERROR TITLE for Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>チャットを利用できません</translation>
    </message>
    <message>
        <source>Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>チャットを利用できません。ネットワーク接続を確認し、システムでメッセージング (XMPP) が許可されていることを確認してください。問題が解決しない場合は、サービス プロバイダーに連絡してください。</translation>
    </message>
    <message>
        <source>Some events are unavailable</source>
        <comment>ERROR TITLE for Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>一部のイベントを利用できません</translation>
    </message>
    <message>
        <source>Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>通話設定と電話からの発信を利用できません。ネットワーク接続を確認してください。問題が解決しない場合は、サービス プロバイダーに連絡してください。</translation>
    </message>
    <message>
        <source>Call from phone unavailable</source>
        <comment>ERROR TITLE for Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>電話からの発信を利用できません</translation>
    </message>
    <message>
        <source>Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>電話からの発信を利用できません。ネットワーク接続を確認し、アカウントが正しくプロビジョニングされていることを確認してください。問題が解決しない場合は、サービス プロバイダーに連絡してください。</translation>
    </message>
    <message>
        <source>Error retrieving history</source>
        <comment>ERROR TITLE for Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>履歴の取得エラー</translation>
    </message>
    <message>
        <source>Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>最新の通話履歴を取得できません。ネットワーク接続を確認してください。問題が解決しない場合は、サービス プロバイダーに連絡してください。</translation>
    </message>
    <message>
        <source>Corporate directory credential error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>社内ディレクトリの資格情報エラー</translation>
    </message>
    <message>
        <source>Your LDAP credentials seem to be unavailable or invalid. %1.</source>
        <comment>ERROR DESCRIPTION Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>LDAP の資格情報が利用できないか、無効な可能性があります。%1。</translation>
    </message>
    <message>
        <source>Emergency calls unavailable</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>緊急通話を利用できません</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>緊急通話はサポートされていません。別の電話を使用してください。</translation>
    </message>
    <message>
        <source>Contact list version mismatch</source>
        <comment>ERROR TITLE for Contact list version mismatch - contact list is read only.</comment>
        <translation>連絡先リストのバージョンの不一致</translation>
    </message>
    <message>
        <source>Contact list version mismatch - contact list is read only.</source>
        <comment>ERROR DESCRIPTION Contact list version mismatch - contact list is read only.</comment>
        <translation>連絡先リストのバージョンが一致しません。連絡先リストは読み取り専用です。</translation>
    </message>
    <message>
        <source>No new communications allowed</source>
        <comment>ERROR TITLE for The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>新しいコミュニケーションを開始できません</translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached. Please close some to open new ones.</source>
        <comment>ERROR DESCRIPTION The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>コミュニケーション ウィンドウの数が上限に達しました。新しいウィンドウを開くには、いくつかのウィンドウを閉じてください。</translation>
    </message>
    <message>
        <source>Password expires soon</source>
        <comment>WARNING</comment>
        <translation>パスワードの有効期限が近づいています</translation>
    </message>
    <message>
        <source>Password has expired</source>
        <comment>WARNING</comment>
        <translation>パスワードの有効期限が切れました</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>社内ディレクトリ (LDAP) エラー</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE LDAP Network error</comment>
        <translation>社内ディレクトリ (LDAP) エラー</translation>
    </message>
    <message>
        <source>Can not connect to LDAP server.</source>
        <comment>ERROR DESCRIPTION Can not connect to LDAP server.</comment>
        <translation>LDAP サーバーに接続できません。</translation>
    </message>
    <message>
        <source>Outlook not detected</source>
        <comment>ERROR TITLE for There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>Outlook が検出されません</translation>
    </message>
    <message>
        <source>There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</source>
        <comment>ERROR DESCRIPTION There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>システム上で Microsoft Outlook を検出する際にエラーが発生しました。Outlook がインストールされている場合は、クライアントを終了して再起動してください。Outlook がインストールされていない場合は、%1 から Outlook の機能を無効にできます。</translation>
    </message>
    <message>
        <source>Outlook Plugin Error</source>
        <comment>ERROR TITLE for outlook plugin error</comment>
        <translation>Outlook プラグインのエラー</translation>
    </message>
    <message>
        <source>There is a setup error in outlook plugin. Please re-install outlook plugin.</source>
        <comment>ERROR DESCRIPTION a help tip for resolving outlook plugin error</comment>
        <translation>Outlook プラグインのセットアップ エラーです。Outlook プラグインを再インストールしてください。</translation>
    </message>
    <message>
        <source>Chat from %1 closed unread: too many communications</source>
        <comment>ERROR TITLE for a chat the session limit closed</comment>
        <translation>%1 からのチャットが未読のまま閉じられました: コミュニケーションが多すぎます</translation>
    </message>
    <message numerus="yes">
        <source>Chats from %1 and %n other(s) closed unread: too many communications</source>
        <comment>ERROR TITLE for chats the session limit closed</comment>
        <translation>
            <numerusform>%1 と他 %n 人からのチャットが未読のまま閉じられました: コミュニケーションが多すぎます</numerusform>
        </translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached, so these chats were closed before you read them. Their messages are kept: open the chat from Chat History once you have closed a communication window.

%1</source>
        <comment>ERROR DESCRIPTION for chats the session limit closed</comment>
        <translation>コミュニケーション ウィンドウの数が上限に達したため、これらのチャットは読む前に閉じられました。メッセージは保持されています。コミュニケーション ウィンドウを閉じた後、[チャット履歴] からチャットを開いてください。

%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 more messages from %n people were not kept.</source>
        <comment>ERROR DESCRIPTION for held messages of closed chats that were dropped</comment>
        <translation>
            <numerusform>%n 人からのさらに %1 件のメッセージは保持されませんでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::LeftPaneButtonsModel</name>
    <message>
        <source>Contacts</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>チャット履歴</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通話履歴</translation>
    </message>
    <message>
        <source>Dialpad</source>
        <translation>ダイヤルパッド</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
</context>
<context>
    <name>Models::TimeLineTabsModel</name>
    <message>
        <source>Calls</source>
        <translation>通話</translation>
    </message>
    <message>
        <source>VoiceMail</source>
        <translation>ボイスメール</translation>
    </message>
</context>
<context>
    <name>Orq::Actions::Provider</name>
    <message>
        <source>Start Communication</source>
        <translation>コミュニケーションの開始</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>ビデオ通話</translation>
    </message>
    <message>
        <source>Call from Desk Phone</source>
        <translation>デスク フォンから発信</translation>
    </message>
    <message>
        <source>Share Desktop</source>
        <translation>デスクトップの共有</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>ルームに参加</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>マイ ルームに招待</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>メールの送信</translation>
    </message>
    <message>
        <source>View Hub</source>
        <translation>ハブを表示</translation>
    </message>
    <message>
        <source>Hide Hub</source>
        <translation>ハブを非表示</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>電話番号をコピー</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>プロファイルの表示</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>プロファイルの編集</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>連絡先の追加</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>登録解除</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>連絡先の削除</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>パーク保留</translation>
    </message>
    <message>
        <source>Send File</source>
        <translation>ファイルの送信</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>URL を開く</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>新しい連絡先</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>パーク保留中の通話の取得</translation>
    </message>
    <message>
        <source>Retrieve Parked Call on Phone</source>
        <translation>電話でパーク保留中の通話を取得</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>通話の引き取り</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>テスト通話</translation>
    </message>
    <message>
        <source>Copy Guest Join Link</source>
        <translation>ゲスト参加リンクをコピー</translation>
    </message>
    <message>
        <source>Reset Guest Join Link</source>
        <translation>ゲスト参加リンクをリセット</translation>
    </message>
    <message>
        <source>Call Center</source>
        <translation>コール センター</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>電話で応答</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>ハングアウトに参加</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>すべての通話を終了</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>すべてのチャットを終了</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>転送</translation>
    </message>
</context>
<context>
    <name>Orq::MediaEngine::WebRTC::CallDebugInfo</name>
    <message>
        <source>No call</source>
        <translation>通話なし</translation>
    </message>
    <message>
        <source>The call has ended</source>
        <translation>通話は終了しました</translation>
    </message>
</context>
<context>
    <name>Orq::Models::Groups</name>
    <message>
        <source>Other Contacts</source>
        <translation>その他の連絡先</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
</context>
<context>
    <name>Orq::Services::CalendarManager</name>
    <message>
        <source>Weekly planning</source>
        <translation>週次計画</translation>
    </message>
    <message>
        <source>Harbour room (2nd floor)</source>
        <translation>ハーバー ルーム (2 階)</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>デザイン レビュー</translation>
    </message>
    <message>
        <source>Customer call</source>
        <translation>顧客との通話</translation>
    </message>
    <message>
        <source>No Exchange server was found for %1.</source>
        <translation>%1 の Exchange サーバーが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The Exchange server refused the user name or password.</source>
        <translation>Exchange サーバーがユーザー名またはパスワードを拒否しました。</translation>
    </message>
    <message>
        <source>The calendar account %1 no longer accepts the room&apos;s sign-in.</source>
        <translation>カレンダー アカウント %1 は、ルームのサインインを受け付けなくなりました。</translation>
    </message>
    <message>
        <source>Summit room (5th floor)</source>
        <translation>サミット ルーム (5 階)</translation>
    </message>
    <message>
        <source>Board room</source>
        <translation>役員会議室</translation>
    </message>
</context>
<context>
    <name>Orq::Simulation::AddressVerification</name>
    <message>
        <source>Enter the street and house number.</source>
        <translation>町名と番地を入力してください。</translation>
    </message>
    <message>
        <source>The street address needs a house number.</source>
        <translation>住所には番地を含める必要があります。</translation>
    </message>
    <message>
        <source>Enter the city.</source>
        <translation>市区町村を入力してください。</translation>
    </message>
    <message>
        <source>The postcode must have five digits.</source>
        <translation>郵便番号は 5 桁で入力する必要があります。</translation>
    </message>
    <message>
        <source>Your emergency address has been verified. You can return to the softphone.</source>
        <translation>緊急時の住所が確認されました。ソフトフォンに戻ることができます。</translation>
    </message>
    <message>
        <source>The verification has ended.</source>
        <translation>確認は終了しました。</translation>
    </message>
    <message>
        <source>The address could not be verified: %1</source>
        <translation>住所を確認できませんでした: %1</translation>
    </message>
    <message>
        <source>Street and house number</source>
        <translation>町名・番地</translation>
    </message>
    <message>
        <source>City</source>
        <translation>市区町村</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>郵便番号</translation>
    </message>
    <message>
        <source>Verify address</source>
        <translation>住所の確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Emergency Address</source>
        <translation>緊急時の住所</translation>
    </message>
</context>
<context>
    <name>OwnContactHeader</name>
    <message>
        <source>My Location</source>
        <translation>現在地</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>接続なし</translation>
    </message>
</context>
<context>
    <name>ParticipantList</name>
    <message>
        <source>You</source>
        <translation>自分</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Joining...</source>
        <translation>参加しています...</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>ミュート中</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>発言中</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>モデレーター</translation>
    </message>
</context>
<context>
    <name>PresenceChooser</name>
    <message>
        <source>Type a status message</source>
        <translation>状態メッセージを入力</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <source>The following users want to share availability information with you:</source>
        <translation>次のユーザーが在席情報の共有を求めています:</translation>
    </message>
    <message>
        <source>The following user wants to share availability information with you:</source>
        <translation>次のユーザーが在席情報の共有を求めています:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒否</translation>
    </message>
</context>
<context>
    <name>Providers::DefaultCallActionProvider</name>
    <message>
        <source>Call</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>電話から発信</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>ビデオ通話</translation>
    </message>
    <message>
        <source>Dialing Service</source>
        <translation>ダイヤル サービス</translation>
    </message>
</context>
<context>
    <name>Providers::Factory</name>
    <message>
        <source>Error</source>
        <comment>ERROR TITLE for GENERIC ERROR when adding participants to group communication and exceeding maximum limit.</comment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Initiating group communication failed. You cannot select more than %1 contacts to start a group communication with. Check your selection and try again.</source>
        <translation>グループ コミュニケーションを開始できませんでした。グループ コミュニケーションを開始するときに選択できる連絡先は %1 件までです。選択内容を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add any more contacts to your group communication.</source>
        <translation>連絡先をコミュニケーションに追加できませんでした。このグループ コミュニケーションにはこれ以上連絡先を追加できません。</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add more than %1 contacts to your group communication. Check your selection and try again.</source>
        <translation>連絡先をコミュニケーションに追加できませんでした。グループ コミュニケーションに追加できる連絡先は %1 件までです。選択内容を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Confirm Share</source>
        <translation>共有の確認</translation>
    </message>
    <message>
        <source>You have selected to start multiple shares. By selecting Yes you will stream your desktop in multiple communications. Note that ending one sharing session will not end all sharing session. Each session needs to be closed individually.</source>
        <translation>複数の共有を開始しようとしています。[はい] を選択すると、複数のコミュニケーションでデスクトップが配信されます。1 つの共有セッションを終了しても、すべての共有セッションが終了するわけではありません。各セッションを個別に終了する必要があります。</translation>
    </message>
    <message>
        <source>Confirm Call</source>
        <translation>通話の確認</translation>
    </message>
    <message>
        <source>Starting a call will put ongoing call on hold. Continue?</source>
        <translation>通話を開始すると、進行中の通話は保留になります。続行しますか?</translation>
    </message>
    <message>
        <source>Contact Already Exists</source>
        <translation>連絡先は既に存在します</translation>
    </message>
    <message>
        <source>This person is already in your contact list under display name %1</source>
        <translation>この人は表示名 %1 で既に連絡先リストに登録されています</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>%1 を連絡先リストから削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 group from your list?</source>
        <translation>グループ %1 をリストから削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>グループの削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Outlook integration</source>
        <translation>Outlook の統合</translation>
    </message>
    <message>
        <source>If you have Outlook installed on your computer, you can allow the client to search your Outlook contacts and observe calendar events. To do this you need to allow %1 to access the information in Outlook.

You can change these settings later through the Extensions section in %2.
Allow? </source>
        <translation>コンピューターに Outlook がインストールされている場合は、クライアントで Outlook の連絡先を検索し、カレンダーの予定を参照できるようにすることができます。そのためには、%1 に Outlook の情報へのアクセスを許可する必要があります。

この設定は後で %2 の [拡張機能] セクションから変更できます。
許可しますか? </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
</context>
<context>
    <name>Providers::MenuActionProvider</name>
    <message>
        <source>&amp;About %1</source>
        <comment>In File/ and application_name/ menus, %1 is the application name</comment>
        <translation>%1 のバージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>Call Ce&amp;nter</source>
        <comment>In Window/ menu</comment>
        <translation>コール センター(&amp;N)</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <comment>In Calls/ menu</comment>
        <translation>着信</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <comment>In Calls/ menu</comment>
        <translation>発信</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>アプリケーションを開く</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>新しい連絡先</translation>
    </message>
    <message>
        <source>With %1</source>
        <comment>In ../Retrieve Parked Call/ menu, %1 is the application name</comment>
        <translation>%1 で取得</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menu</comment>
        <translation>パーク保留中の通話の取得(&amp;R)</translation>
    </message>
    <message>
        <source>With Phone</source>
        <comment>In ../Retrieve Parked Call/ menu</comment>
        <translation>電話で取得</translation>
    </message>
    <message>
        <source>&amp;Pull Call</source>
        <comment>In Calls/ menu</comment>
        <translation>通話の引き取り(&amp;P)</translation>
    </message>
    <message>
        <source>Sort by First Name</source>
        <comment>In Contacts/ menu</comment>
        <translation>名で並べ替え</translation>
    </message>
    <message>
        <source>Sort by Last Name</source>
        <comment>In Contacts/ menu</comment>
        <translation>姓で並べ替え</translation>
    </message>
    <message>
        <source>Show Offline Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>オフラインの連絡先を表示</translation>
    </message>
    <message>
        <source>Show Profile Photos</source>
        <comment>In Contacts/ menu</comment>
        <translation>プロファイル写真を表示</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <translation>サインアウト(&amp;S)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>In Help/ menu</comment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Update Emergency Address</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>緊急時の住所の更新</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Copy &amp;Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>ゲスト参加リンクをコピー(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Reset Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>ゲスト参加リンクをリセット(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Test Call</source>
        <comment>In Calls/ menu</comment>
        <translation>テスト通話(&amp;T)</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>パーク保留中の通話の取得</translation>
    </message>
    <message>
        <source>Sort Contacts</source>
        <translation>連絡先の並べ替え</translation>
    </message>
</context>
<context>
    <name>QML::About</name>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>version %1 build %2</source>
        <translation>バージョン %1 ビルド %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 のバージョン情報</translation>
    </message>
</context>
<context>
    <name>QML::BlfWindow</name>
    <message>
        <source>Team Telephony</source>
        <translation>チーム テレフォニー</translation>
    </message>
    <message>
        <source>%1 is calling to %2 </source>
        <translation>%1 が %2 に発信中 </translation>
    </message>
</context>
<context>
    <name>QML::CallDebugWindowBase</name>
    <message>
        <source>Call Debug Info</source>
        <translation>通話のデバッグ情報</translation>
    </message>
</context>
<context>
    <name>QML::CommunicationNotification</name>
    <message>
        <source>URL for more info is missing</source>
        <translation>詳細情報の URL がありません</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>URL for more info is invalid</source>
        <translation>詳細情報の URL が無効です</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A caller&apos;s name and the host of the address the call comes from</comment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>QML::ConferenceRoomAppWindow</name>
    <message>
        <source>Application is unable to connect to the server. Check your internet connection. If the problem persists please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>アプリケーションはサーバーに接続できません。インターネット接続を確認してください。問題が解決しない場合は、管理者に連絡してください。</translation>
    </message>
    <message>
        <source>Unable to sign in because of an authentication issue. Please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>認証の問題のためサインインできません。管理者に連絡してください。</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>サーバーへの接続に失敗しました。後でもう一度お試しください。問題が解決しない場合は、管理者に連絡してください。</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR</comment>
        <translation>このデバイスは正しく登録されていません。システム管理者に連絡してください。</translation>
    </message>
    <message>
        <source>Configuration error, please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>構成エラーです。管理者に連絡してください。</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>発信しています...</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>着信</translation>
    </message>
    <message>
        <source>Ringing...</source>
        <translation>呼び出しています...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>通話終了</translation>
    </message>
    <message>
        <source>Conference PIN</source>
        <translation>会議 PIN</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>会議 ID</translation>
    </message>
    <message>
        <source>Participant PIN</source>
        <translation>参加者 PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>アクセス コード</translation>
    </message>
    <message>
        <source>Pass code</source>
        <translation>パスコード</translation>
    </message>
    <message>
        <source>pc</source>
        <translation>pc</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>マイ ルーム</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>ルーム</translation>
    </message>
</context>
<context>
    <name>QML::ConnectorNotification</name>
    <message>
        <source>New Add-ins</source>
        <translation>新しいアドイン</translation>
    </message>
</context>
<context>
    <name>QML::LoginWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
</context>
<context>
    <name>QML::LogsUploaderDialog</name>
    <message>
        <source>Upload logs</source>
        <translation>ログのアップロード</translation>
    </message>
</context>
<context>
    <name>QML::MainWindow</name>
    <message>
        <source>My Contacts</source>
        <translation>個人の連絡先</translation>
    </message>
    <message>
        <source>Confirm your call</source>
        <translation>発信の確認</translation>
    </message>
    <message>
        <source>Do you want to call %1</source>
        <translation>%1 に発信しますか</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected contacts from your contact list?</source>
        <translation>選択した連絡先を連絡先リストから削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>%1 を連絡先リストから削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this message?</source>
        <translation>このメッセージを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these messages?</source>
        <translation>これらのメッセージを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Contact Already Exists</source>
        <translation>連絡先は既に存在します</translation>
    </message>
    <message>
        <source>This person is already in your contact list under display name %1</source>
        <translation>この人は表示名 %1 で既に連絡先リストに登録されています</translation>
    </message>
    <message>
        <source>You are offline: calls can be placed again once the phone line is back.</source>
        <translation>オフラインです。電話回線が回復すると、再び発信できます。</translation>
    </message>
    <message>
        <source>The call waits in park at your extension: Calls › Retrieve Parked Call takes it back.</source>
        <translation>通話はあなたの内線でパーク保留中です: [通話] › [パーク保留中の通話の取得] で戻せます。</translation>
    </message>
    <message>
        <source>The call waits in park at %1: dial %2 to take it back.</source>
        <translation>通話は %1 でパーク保留中です: %2 をダイヤルすると戻せます。</translation>
    </message>
</context>
<context>
    <name>QML::PresenceRequestDialog</name>
    <message>
        <source>Availability Request</source>
        <translation>在席情報の要求</translation>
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
        <translation>通知不可能</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>非通知</translation>
    </message>
    <message>
        <source>Work:</source>
        <translation>勤務先:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>携帯:</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>自宅:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>内線:</translation>
    </message>
    <message>
        <source>Conference:</source>
        <translation>会議:</translation>
    </message>
    <message>
        <source>My Contacts</source>
        <translation>個人の連絡先</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>FAX</translation>
    </message>
</context>
<context>
    <name>QML::SessionDebugWindow</name>
    <message>
        <source>Session Debug</source>
        <translation>セッションのデバッグ</translation>
    </message>
</context>
<context>
    <name>QML::ShareControlPanel</name>
    <message>
        <source>Share Controls</source>
        <translation>共有コントロール</translation>
    </message>
</context>
<context>
    <name>QML::StyleView</name>
    <message>
        <source>Style view</source>
        <translation>スタイル ビュー</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>コンマ区切り値 (*.csv)</translation>
    </message>
</context>
<context>
    <name>QML::XmppDebugConsole</name>
    <message>
        <source>Don&apos;t show private storage stanzas</source>
        <translation>private storage スタンザを表示しない</translation>
    </message>
    <message>
        <source>Dropped private-storage stanza.</source>
        <translation>private-storage スタンザを破棄しました。</translation>
    </message>
    <message>
        <source>Don&apos;t show vcard stanzas</source>
        <translation>vcard スタンザを表示しない</translation>
    </message>
    <message>
        <source>Dropped vcard stanza.</source>
        <translation>vcard スタンザを破棄しました。</translation>
    </message>
    <message>
        <source>Don&apos;t show disco-info stanzas</source>
        <translation>disco-info スタンザを表示しない</translation>
    </message>
    <message>
        <source>Dropped disco#info &amp; disco#items stanzas.</source>
        <translation>disco#info &amp; disco#items スタンザを破棄しました。</translation>
    </message>
    <message>
        <source>Don&apos;t show pubsub stanzas</source>
        <translation>pubsub スタンザを表示しない</translation>
    </message>
    <message>
        <source>Dropped pubsub stanza.</source>
        <translation>pubsub スタンザを破棄しました。</translation>
    </message>
    <message>
        <source>No XMPP debug stream: traffic cannot be shown or injected.</source>
        <translation>XMPP デバッグ ストリームがありません: 通信の表示や挿入はできません。</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>スクリプトの実行</translation>
    </message>
    <message>
        <source>Debug Console</source>
        <translation>デバッグ コンソール</translation>
    </message>
</context>
<context>
    <name>QML::YrmShareSelector</name>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Corporate Directory</source>
        <translation>社内ディレクトリ</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>勤務先電話</translation>
    </message>
    <message>
        <source>Work Extension</source>
        <translation>勤務先内線</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>携帯電話</translation>
    </message>
    <message>
        <source>Personal Phone</source>
        <translation>個人電話</translation>
    </message>
    <message>
        <source>Street Address</source>
        <translation>番地</translation>
    </message>
    <message>
        <source>City</source>
        <translation>市区町村</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>郵便番号</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>メール アドレス</translation>
    </message>
    <message>
        <source>IM Address</source>
        <translation>IM アドレス</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>ダイヤルイン番号</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>会議 ID</translation>
    </message>
    <message>
        <source>Security PIN</source>
        <translation>セキュリティ PIN</translation>
    </message>
    <message>
        <source>Web Address</source>
        <translation>Web アドレス</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>役職</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部署</translation>
    </message>
    <message>
        <source>First Name (Furigana)</source>
        <translation>名 (ふりがな)</translation>
    </message>
    <message>
        <source>Last Name (Furigana)</source>
        <translation>姓 (ふりがな)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>都道府県</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Yahoo ID</source>
        <translation>Yahoo ID</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>ポケットベル</translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation>Morvessant ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
</context>
<context>
    <name>RoomsView</name>
    <message>
        <source>Private Room</source>
        <translation>プライベート ルーム</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>パブリック ルーム</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>マイ ルーム</translation>
    </message>
    <message>
        <source>Your own meeting room</source>
        <translation>自分専用の会議室</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <source>Sessions: </source>
        <translation>セッション: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>種類: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>状態: </translation>
    </message>
    <message>
        <source>CurrentHost: </source>
        <translation>現在のホスト: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>SettingsAnywhereLocation</name>
    <message>
        <source>Active</source>
        <translation>アクティブ</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>番号の追加</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>詳細を隠す</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Set Description</source>
        <translation>説明の設定</translation>
    </message>
    <message>
        <source>Do not Divert Calls (e.g. Do not Forward)</source>
        <translation>通話を転送しない (例: 転送しない)</translation>
    </message>
    <message>
        <source>Answer Confirmation</source>
        <translation>応答確認</translation>
    </message>
    <message>
        <source>Call Control</source>
        <translation>通話制御</translation>
    </message>
</context>
<context>
    <name>SettingsCallForwarding</name>
    <message>
        <source>Set number</source>
        <translation>番号の設定</translation>
    </message>
    <message>
        <source>Number of rings before forwarding</source>
        <translation>転送までの呼び出し回数</translation>
    </message>
</context>
<context>
    <name>SettingsCredentials</name>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>SettingsItemDelegate</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>SettingsNumberField</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>SettingsProxySelection</name>
    <message>
        <source>No proxy</source>
        <translation>プロキシなし</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>システムのプロキシを使用</translation>
    </message>
    <message>
        <source>Use client proxy</source>
        <translation>クライアントのプロキシを使用</translation>
    </message>
    <message>
        <source>Web Proxy Server</source>
        <translation>Web プロキシ サーバー</translation>
    </message>
    <message>
        <source>Secure Web Proxy Server</source>
        <translation>セキュア Web プロキシ サーバー</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
</context>
<context>
    <name>SettingsRingNumber</name>
    <message>
        <source>Set number</source>
        <translation>番号の設定</translation>
    </message>
    <message>
        <source>Answer confirmation required</source>
        <translation>応答確認が必要</translation>
    </message>
</context>
<context>
    <name>ShareControlPanel</name>
    <message>
        <source>Sharing Paused</source>
        <translation>共有を一時停止中</translation>
    </message>
    <message>
        <source>Now Sharing</source>
        <translation>共有中</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>準備しています...</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>宛先: %1</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>共有の一時停止</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>共有の再開</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>共有の停止</translation>
    </message>
    <message>
        <source>Switch Which App to Share</source>
        <translation>共有するアプリの切り替え</translation>
    </message>
    <message>
        <source>Hide Preview</source>
        <translation>プレビューを隠す</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>マイクのミュート解除</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>マイクのミュート</translation>
    </message>
</context>
<context>
    <name>ShareSelectorTooltip</name>
    <message>
        <source>%1 cannot be shared because the application window is minimized, not compatible with application share or Aero is disabled on your Windows 7. Try to expand the application window, select display to share or enable Aero.</source>
        <translation>アプリケーション ウィンドウが最小化されている、アプリケーション共有に対応していない、または Windows 7 で Aero が無効になっているため、%1 を共有できません。アプリケーション ウィンドウを元のサイズに戻すか、共有するディスプレイを選択するか、Aero を有効にしてください。</translation>
    </message>
    <message>
        <source>%1 cannot be shared because the application window is minimized or not compatible with application share. Try to expand the application window or select display to share.</source>
        <translation>アプリケーション ウィンドウが最小化されているか、アプリケーション共有に対応していないため、%1 を共有できません。アプリケーション ウィンドウを元のサイズに戻すか、共有するディスプレイを選択してください。</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>プレビューを読み込んでいます</translation>
    </message>
</context>
<context>
    <name>SingleInstanceNotice</name>
    <message>
        <source>%1 could not open its private channel for later starts. Links and a second start of the program will not reach this window while it runs. Restart %1 to try again.</source>
        <comment>ERROR DESCRIPTION the running program cannot receive links from later starts</comment>
        <translation>%1 は後の起動用のプライベート チャネルを開けませんでした。実行中は、リンクやプログラムの 2 回目の起動がこのウィンドウに届きません。もう一度試すには %1 を再起動してください。</translation>
    </message>
</context>
<context>
    <name>StyleView</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>フォント名</translation>
    </message>
    <message>
        <source>Randomize all</source>
        <translation>すべてランダム化</translation>
    </message>
    <message>
        <source>Invert all</source>
        <translation>すべて反転</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::CommunicationsWindowMenuActions</name>
    <message>
        <source>End communications</source>
        <translation>コミュニケーションの終了</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>通話の終了</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>マイ ルームに招待</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>マイクのミュート解除</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>マイクのミュート</translation>
    </message>
    <message>
        <source>Un&amp;hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>保留の解除(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>保留(&amp;H)</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>転送先</translation>
    </message>
    <message>
        <source>New</source>
        <comment>In ../Transfer To/ and ../Conference With/ menus</comment>
        <translation>新規</translation>
    </message>
    <message>
        <source>Conference with</source>
        <translation>会議の相手</translation>
    </message>
    <message>
        <source>Record Call</source>
        <translation>通話の録音</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>録音の開始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pause Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>録音の一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>R&amp;esume Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>録音の再開(&amp;E)</translation>
    </message>
    <message>
        <source>Stop &amp;Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>録音の停止(&amp;R)</translation>
    </message>
    <message>
        <source>Hide My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>自分のビデオを非表示</translation>
    </message>
    <message>
        <source>Show My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>自分のビデオを表示</translation>
    </message>
    <message>
        <source>Delete Chat History</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>チャット履歴の削除</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>ルームの編集</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message>
        <source>Show Tab</source>
        <translation>タブを表示</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>ウィンドウを非表示</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>End Chat</source>
        <translation>チャットの終了</translation>
    </message>
    <message>
        <source>Group Communications</source>
        <translation>グループ コミュニケーション</translation>
    </message>
    <message>
        <source>&amp;Park Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>通話のパーク保留(&amp;K)</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::ParticipantMenuActions</name>
    <message>
        <source>Dismiss All</source>
        <translation>全員を退出させる</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>退出させる</translation>
    </message>
    <message>
        <source>Dismiss All from Chat and Share</source>
        <translation>全員をチャットと共有から退出させる</translation>
    </message>
    <message>
        <source>Dismiss from Chat and Share</source>
        <translation>チャットと共有から退出させる</translation>
    </message>
    <message>
        <source>Dismiss All from Chat</source>
        <translation>全員をチャットから退出させる</translation>
    </message>
    <message>
        <source>Dismiss from Chat</source>
        <translation>チャットから退出させる</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Mute All</source>
        <translation>全員をミュート</translation>
    </message>
    <message>
        <source>Unmute All</source>
        <translation>全員のミュートを解除</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>プライベート チャット</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>新しい連絡先</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>プロファイルの表示</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>プロファイルの編集</translation>
    </message>
    <message>
        <source>Copy My Room Invitation</source>
        <translation>マイ ルームの招待状をコピー</translation>
    </message>
    <message>
        <source>Email My Room Invitation</source>
        <translation>マイ ルームの招待状をメールで送信</translation>
    </message>
    <message>
        <source>Allow Participant Share</source>
        <translation>参加者の共有を許可</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>音声会議のロック解除</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>音声会議のロック</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>モデレーターに昇格</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>モデレーターから降格</translation>
    </message>
    <message>
        <source>Private Group Chat</source>
        <translation>プライベート グループ チャット</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>マイ ルームの構成</translation>
    </message>
</context>
<context>
    <name>Utils::ActionsHelper</name>
    <message>
        <source>Answer Call</source>
        <translation>通話に応答</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>電話で応答</translation>
    </message>
    <message>
        <source>Add Chat</source>
        <translation>チャットの追加</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Hang Up</source>
        <translation>通話終了</translation>
    </message>
    <message>
        <source>Add Call</source>
        <translation>通話の追加</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>ビデオの削除</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>ビデオの追加</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>ビデオ通話</translation>
    </message>
    <message>
        <source>Add Call from Phone</source>
        <translation>電話から通話を追加</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>電話から発信</translation>
    </message>
    <message>
        <source>End Sharing</source>
        <translation>共有の終了</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>共有の開始</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>ルームに参加</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>マイ ルームに招待</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>ハングアウトに参加</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>View %1</source>
        <translation>%1 を表示</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>電話番号をコピー</translation>
    </message>
    <message>
        <source>Set as Favorite</source>
        <translation>お気に入りに設定</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>プロファイルの表示</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>プロファイルの編集</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>新しい連絡先</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>登録解除</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>連絡先の削除</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>すべての通話を終了</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>すべてのチャットを終了</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>%1Work</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1勤務先</translation>
    </message>
    <message>
        <source>%1Mobile</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1携帯</translation>
    </message>
    <message>
        <source>%1Personal</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1個人</translation>
    </message>
    <message>
        <source>%1Extension</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1内線</translation>
    </message>
    <message>
        <source>%1Conference</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1会議</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 の編集</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 の削除</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>末尾へ移動</translation>
    </message>
</context>
<context>
    <name>Utils::ActiveCommsDragDropHandler</name>
    <message>
        <source>Transfer or Conference</source>
        <translation>転送または会議</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2 or start a conference?</source>
        <translation>%1 を %2 に転送しますか、それとも会議を開始しますか?</translation>
    </message>
    <message>
        <source>Chat room</source>
        <translation>チャット ルーム</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>%1 を %2 に追加しますか?</translation>
    </message>
    <message>
        <source>chat room</source>
        <translation>チャット ルーム</translation>
    </message>
    <message>
        <source>conference call</source>
        <translation>電話会議</translation>
    </message>
    <message>
        <source>Do you want to %1?</source>
        <translation>%1しますか?</translation>
    </message>
    <message>
        <source>create a chat room</source>
        <translation>チャット ルームを作成</translation>
    </message>
    <message>
        <source>start a conference call</source>
        <translation>電話会議を開始</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>%1 を %2 に転送しますか?</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
</context>
<context>
    <name>Utils::AvatarChooser</name>
    <message>
        <source>Choose Profile Photo</source>
        <translation>プロファイル写真の選択</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Profile Photo</source>
        <translation>プロファイル写真</translation>
    </message>
    <message>
        <source>The file %1 is not a picture that can be used.</source>
        <translation>ファイル %1 は使用できる画像ではありません。</translation>
    </message>
</context>
<context>
    <name>Utils::BlfContactsDragDropHandler</name>
    <message>
        <source>Transfer</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>%1 を %2 に転送しますか?</translation>
    </message>
</context>
<context>
    <name>Utils::CallSettingsToolbarHelper</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>応答不可</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>発信者番号の非通知</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>着信</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 が有効</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>着信転送</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>リモート オフィス</translation>
    </message>
    <message>
        <source>Morvessant Anywhere</source>
        <translation>Morvessant Anywhere</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>同時呼び出し</translation>
    </message>
    <message>
        <source>Calls will not be received, please check your call forwarding and voicemail settings.</source>
        <translation>着信を受けられません。着信転送とボイスメールの設定を確認してください。</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Call Forward Always</source>
        <translation>常時転送</translation>
    </message>
    <message>
        <source>Call Forward Busy</source>
        <translation>話中時転送</translation>
    </message>
    <message>
        <source>Call Forward Not Reachable</source>
        <translation>不達時転送</translation>
    </message>
    <message>
        <source>Call Forward No Answer</source>
        <translation>無応答時転送</translation>
    </message>
</context>
<context>
    <name>Utils::ChatRoomActions</name>
    <message>
        <source>Join Room</source>
        <translation>ルームに参加</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>ルームの編集</translation>
    </message>
    <message>
        <source>Delete Room</source>
        <translation>ルームの削除</translation>
    </message>
</context>
<context>
    <name>Utils::CommsParticipantsHandler</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiData</name>
    <message>
        <source>Closing a communication ends corresponding calls and sharing. In some configurations closing a communication ends the session for all participants.</source>
        <translation>コミュニケーションを閉じると、対応する通話と共有が終了します。構成によっては、コミュニケーションを閉じるとすべての参加者のセッションが終了します。</translation>
    </message>
    <message>
        <source>Closing a communication ends corresponding calls and sharing.</source>
        <translation>コミュニケーションを閉じると、対応する通話と共有が終了します。</translation>
    </message>
    <message>
        <source>Ending Communication</source>
        <translation>コミュニケーションの終了</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Transfer Call</source>
        <translation>通話の転送</translation>
    </message>
    <message>
        <source>Dismissed from Chat and Share</source>
        <translation>チャットと共有から退出させられました</translation>
    </message>
    <message>
        <source>Dismissed from Chat</source>
        <translation>チャットから退出させられました</translation>
    </message>
    <message>
        <source>You have been dismissed from chat and share by %1.</source>
        <translation>%1 によってチャットと共有から退出させられました。</translation>
    </message>
    <message>
        <source>You have been dismissed from chat by %1.</source>
        <translation>%1 によってチャットから退出させられました。</translation>
    </message>
    <message>
        <source>Dismissed from Share</source>
        <translation>共有から退出させられました</translation>
    </message>
    <message>
        <source>You have been dismissed from share.</source>
        <translation>共有から退出させられました。</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>新しい連絡先</translation>
    </message>
    <message>
        <source>Confirm Removal</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the chat history?</source>
        <translation>チャット履歴を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>File Type Not Allowed</source>
        <translation>許可されていないファイルの種類</translation>
    </message>
    <message>
        <source>Following file types are not allowed

%1</source>
        <translation>次のファイルの種類は許可されていません

%1</translation>
    </message>
    <message>
        <source>Dismiss participant failed</source>
        <comment>ERROR</comment>
        <translation>参加者を退出させることができませんでした</translation>
    </message>
    <message>
        <source>Lock conference failed</source>
        <comment>ERROR</comment>
        <translation>会議をロックできませんでした</translation>
    </message>
    <message>
        <source>Unlock conference failed</source>
        <comment>ERROR</comment>
        <translation>会議のロックを解除できませんでした</translation>
    </message>
    <message>
        <source>Mute participant failed</source>
        <comment>ERROR</comment>
        <translation>参加者をミュートできませんでした</translation>
    </message>
    <message>
        <source>Unmute participant failed</source>
        <comment>ERROR</comment>
        <translation>参加者のミュートを解除できませんでした</translation>
    </message>
    <message>
        <source>Your share will close in %1 minute(s) due to inactivity unless you continue using the share before that.</source>
        <comment>ERROR</comment>
        <translation>操作がないため、共有は %1 分後に終了します。それまでに共有の使用を続けると終了しません。</translation>
    </message>
    <message>
        <source>Unable to continue share, selected application or screen not available.</source>
        <comment>ERROR</comment>
        <translation>選択したアプリケーションまたは画面が利用できないため、共有を続行できません。</translation>
    </message>
    <message>
        <source>Starting your share...</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>共有を開始しています...</translation>
    </message>
    <message>
        <source>You are sharing your screen</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>画面を共有しています</translation>
    </message>
    <message>
        <source>Your share is paused</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>共有は一時停止中です</translation>
    </message>
    <message>
        <source>Hide Keypad</source>
        <translation>キーパッドを隠す</translation>
    </message>
    <message>
        <source>Show Keypad</source>
        <translation>キーパッドを表示</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiHelper</name>
    <message>
        <source>Calling</source>
        <translation>発信中</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>着信</translation>
    </message>
    <message>
        <source>Call Active</source>
        <translation>通話中</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>マイ ルーム</translation>
    </message>
    <message>
        <source>(Owner)</source>
        <translation>(所有者)</translation>
    </message>
    <message>
        <source>Room - %1</source>
        <translation>ルーム - %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>チャット (%1)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Transfer Call: %1</source>
        <translation>通話の転送: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>一斉通知</translation>
    </message>
    <message>
        <source>Broadcast (%1)</source>
        <translation>一斉通知 (%1)</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>パーク保留中の通話の取得</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>通話の引き取り</translation>
    </message>
    <message>
        <source>%1 on behalf of %2</source>
        <translation>%1 (%2 の代理)</translation>
    </message>
    <message>
        <source>%1%2 is calling for %3</source>
        <translation>%1%2 が %3 宛てに発信しています</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A caller&apos;s name and the host of the address the call comes from</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>通知不可能</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>非通知</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>Utils::ContactCardData</name>
    <message>
        <source>Error Adding Contact</source>
        <comment> ERROR TITLE A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</comment>
        <translation>連絡先の追加エラー</translation>
    </message>
    <message>
        <source>A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</source>
        <comment> ERROR DESCRIPTION A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</comment>
        <translation>同じ IM アドレスの連絡先が連絡先リストに見つかりました (%1)。新しい連絡先を追加するには、別の IM アドレスを入力してください。</translation>
    </message>
    <message>
        <source>Multiple Matches Found</source>
        <translation>複数の一致が見つかりました</translation>
    </message>
    <message>
        <source>Multiple matching contacts were found in the directory. To make sure you import the correct information, please search the directory by name and add a contact from the search results.</source>
        <translation>ディレクトリで一致する連絡先が複数見つかりました。正しい情報をインポートするには、ディレクトリを名前で検索し、検索結果から連絡先を追加してください。</translation>
    </message>
    <message>
        <source>Import Information</source>
        <translation>情報のインポート</translation>
    </message>
    <message>
        <source>Do you want to overwrite this contact&apos;s information with the information from the directory?</source>
        <translation>この連絡先の情報をディレクトリの情報で上書きしますか?</translation>
    </message>
    <message>
        <source>Match Found</source>
        <translation>一致が見つかりました</translation>
    </message>
    <message>
        <source>A matching contact with the same IM Address was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>同じ IM アドレスの一致する連絡先がディレクトリに見つかりました。この連絡先の情報を、ディレクトリにある %1 %2 の情報で上書きしますか?</translation>
    </message>
    <message>
        <source>A matching contact with the same contact information was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>同じ連絡先情報の一致する連絡先がディレクトリに見つかりました。この連絡先の情報を、ディレクトリにある %1 %2 の情報で上書きしますか?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>%1 を連絡先リストから削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>Utils::CurrentCommunicationsHandler</name>
    <message>
        <source>No active communications</source>
        <translation>アクティブなコミュニケーションはありません</translation>
    </message>
    <message>
        <source>Active communications</source>
        <translation>アクティブなコミュニケーション</translation>
    </message>
</context>
<context>
    <name>Utils::ExecutiveHandler</name>
    <message>
        <source>Call As:</source>
        <translation>発信元:</translation>
    </message>
</context>
<context>
    <name>Utils::ExternalServiceVerification</name>
    <message>
        <source>Address Verification</source>
        <translation>住所の確認</translation>
    </message>
    <message>
        <source>Do you need to update your address?</source>
        <translation>住所を更新する必要がありますか?</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>待機しています...</translation>
    </message>
    <message>
        <source>After your address has been updated you will be able to proceed.</source>
        <translation>住所の更新後に続行できます。</translation>
    </message>
    <message>
        <source>No browser opened the page where your address is updated. Open this address in a browser:</source>
        <translation>住所を更新するページをブラウザーで開けませんでした。次のアドレスをブラウザーで開いてください:</translation>
    </message>
    <message>
        <source>Your address could not be verified: the verification service gave no result. Please try again later.</source>
        <translation>住所を確認できませんでした: 確認サービスから結果が返されませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The verification service could not be reached. Check your network connection and try again.</source>
        <translation>確認サービスに接続できませんでした。ネットワーク接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>Utils::LinkOpener</name>
    <message>
        <source>Unable to Open Link</source>
        <translation>リンクを開けません</translation>
    </message>
    <message>
        <source>No program on this computer could open the folder. Open it yourself:</source>
        <translation>このコンピューターには、フォルダーを開けるプログラムがありません。手動で開いてください:</translation>
    </message>
    <message>
        <source>No program on this computer could open the link. Open this address in a browser:</source>
        <translation>このコンピューターには、リンクを開けるプログラムがありません。ブラウザーで次のアドレスを開いてください:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>アドレスのコピー</translation>
    </message>
    <message>
        <source>No program on this computer could open the file. Open it yourself:</source>
        <translation>このコンピューターには、ファイルを開けるプログラムがありません。手動で開いてください:</translation>
    </message>
</context>
<context>
    <name>Utils::MenuActionStore</name>
    <message>
        <source>Add &amp;Chat</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>チャットの追加(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Chat</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>チャット(&amp;C)</translation>
    </message>
    <message>
        <source>End C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>通話の終了(&amp;A)</translation>
    </message>
    <message>
        <source>Add C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>通話の追加(&amp;A)</translation>
    </message>
    <message>
        <source>C&amp;all</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>発信(&amp;A)</translation>
    </message>
    <message>
        <source>Remove &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>ビデオの削除(&amp;V)</translation>
    </message>
    <message>
        <source>Add &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>ビデオの追加(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Video Call</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>ビデオ通話(&amp;V)</translation>
    </message>
    <message>
        <source>End Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>電話からの通話を終了(&amp;M)</translation>
    </message>
    <message>
        <source>Add Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>電話から通話を追加(&amp;M)</translation>
    </message>
    <message>
        <source>Call fro&amp;m Phone</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>電話から発信(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Join Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>ルームに参加(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;Invite to My Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>マイ ルームに招待(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>メール(&amp;E)</translation>
    </message>
    <message>
        <source>View %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation>%1 を表示</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation>%1 を非表示</translation>
    </message>
    <message>
        <source>Copy Phone &amp;Number</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>電話番号をコピー(&amp;N)</translation>
    </message>
    <message>
        <source>Set as &amp;Favorite</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>お気に入りに設定(&amp;F)</translation>
    </message>
    <message>
        <source>Remove from &amp;Favorites</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>お気に入りから削除(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>プロファイルの表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>プロファイルの編集(&amp;E)</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>登録</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>登録解除</translation>
    </message>
    <message>
        <source>&amp;Delete Contact</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>連絡先の削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Exit %1</source>
        <comment>In File/ menu on Windows platform, %1 is the application name</comment>
        <translation>%1 の終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>サインアウト(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>サインイン(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>サインインのキャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>In Edit/ menu</comment>
        <translation>切り取り(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>In Edit/ menu</comment>
        <translation>コピー(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>In Edit/ menu</comment>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <comment>In Edit/ menu</comment>
        <translation>すべて選択(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete Contacts</source>
        <comment>In ../Profile/ menu</comment>
        <translation>連絡先の削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>ミュート(&amp;M)</translation>
    </message>
    <message>
        <source>Volume &amp;Up</source>
        <translation>音量を上げる(&amp;U)</translation>
    </message>
    <message>
        <source>Volume &amp;Down</source>
        <translation>音量を下げる(&amp;D)</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>応答</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>ビデオで応答</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Minimize</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Select P&amp;revious Tab</source>
        <translation>前のタブを選択(&amp;R)</translation>
    </message>
    <message>
        <source>Always &amp;on Top</source>
        <translation>常に手前に表示(&amp;O)</translation>
    </message>
    <message>
        <source>Main &amp;Window</source>
        <translation>メイン ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Change Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>プロファイル写真の変更(&amp;C)</translation>
    </message>
    <message>
        <source>Clear &amp;Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>プロファイル写真のクリア(&amp;P)</translation>
    </message>
    <message>
        <source>My &amp;Room</source>
        <comment>In Conversations/ menu</comment>
        <translation>マイ ルーム(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>連絡先(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Enterprise Directory</source>
        <translation>社内ディレクトリ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Dialpad</source>
        <translation>ダイヤルパッド(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Web Links</source>
        <translation>Web リンク(&amp;W)</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>In Window/ menu, %1 will be translated Hub text</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>&amp;Team Telephony</source>
        <translation>チーム テレフォニー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Show Calls</source>
        <comment>In ../Calls/ menu</comment>
        <translation>通話を表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Mark as Viewed</source>
        <comment>In ../Calls/ and ../Voicemails/  menus</comment>
        <translation>表示済みにする(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Show Chats</source>
        <comment>In ../Chat History/ menu</comment>
        <translation>チャットを表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Mark as Read</source>
        <comment>In ../Chats/ menu</comment>
        <translation>既読にする(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Show Voicemail</source>
        <comment>In ../Voicemail/ menu</comment>
        <translation>ボイスメールを表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In Contacts/ menu</comment>
        <translation>新しい連絡先(&amp;N)</translation>
    </message>
    <message>
        <source>New G&amp;roup</source>
        <comment>In Contacts/ menu</comment>
        <translation>新しいグループ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Search Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>連絡先の検索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Copy My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>マイ ルームの招待状をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Email My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>マイ ルームの招待状をメールで送信(&amp;E)</translation>
    </message>
    <message>
        <source>Show In-Call &amp;Dialpad</source>
        <translation>通話中のダイヤルパッドを表示(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;Window</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>ウィンドウを表示(&amp;W)</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>ウィンドウを非表示</translation>
    </message>
    <message>
        <source>Show All Chat History</source>
        <translation>すべてのチャット履歴を表示</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>音声会議のロック</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>音声会議のロック解除</translation>
    </message>
    <message>
        <source>View &amp;Participants</source>
        <translation>参加者を表示(&amp;P)</translation>
    </message>
    <message>
        <source>Hide &amp;Participants</source>
        <translation>参加者を非表示(&amp;P)</translation>
    </message>
    <message>
        <source>Dismiss All Participants</source>
        <translation>全参加者を退出させる</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>全参加者をミュート</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>全参加者のミュートを解除</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>マイ プロファイル</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>プロファイルの保存</translation>
    </message>
    <message>
        <source>Cancel Edit</source>
        <translation>編集のキャンセル</translation>
    </message>
    <message>
        <source>Import Directory Information to Profile</source>
        <translation>ディレクトリ情報をプロファイルにインポート</translation>
    </message>
    <message>
        <source>Send &amp;File</source>
        <translation>ファイルの送信(&amp;F)</translation>
    </message>
    <message>
        <source>Sta&amp;rt Sharing</source>
        <translation>共有の開始(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Pause Sharing</source>
        <translation>共有の一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>共有の再開</translation>
    </message>
    <message>
        <source>&amp;End Sharing</source>
        <translation>共有の終了(&amp;E)</translation>
    </message>
    <message>
        <source>Sh&amp;ow %1 When Sharing</source>
        <comment>In ../Sharing/, %1 is the application name</comment>
        <translation>共有中に %1 を表示(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Allow Participant Share</source>
        <translation>参加者の共有を許可(&amp;A)</translation>
    </message>
    <message>
        <source>Mute Participant</source>
        <translation>参加者をミュート</translation>
    </message>
    <message>
        <source>Unmute Participant</source>
        <translation>参加者のミュートを解除</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>プライベート チャット</translation>
    </message>
    <message>
        <source>Dismiss Participant</source>
        <translation>参加者を退出させる</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>モデレーターに昇格</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>モデレーターから降格</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>File menu title</comment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>Edit menu title</comment>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <comment>Contacts menu title</comment>
        <translation>連絡先(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;alls</source>
        <comment>Calls menu title</comment>
        <translation>通話(&amp;A)</translation>
    </message>
    <message>
        <source>C&amp;onversations</source>
        <comment>Conversations menu title</comment>
        <translation>会話(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <comment>Window menu title</comment>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu title</comment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <comment>Communication menu title</comment>
        <translation>コミュニケーション(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Contact</source>
        <comment>Contact menu title</comment>
        <translation>連絡先(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <comment>In Contacts/ menu</comment>
        <translation>グループ(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Executive Assistant</source>
        <comment>In Calls/ menu</comment>
        <translation>役員アシスタント(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sharing</source>
        <translation>共有(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Transfer To</source>
        <translation>転送先(&amp;T)</translation>
    </message>
    <message>
        <source>Co&amp;nference With</source>
        <translation>会議の相手(&amp;N)</translation>
    </message>
    <message>
        <source>Ca&amp;lls</source>
        <comment>In Window/ menu</comment>
        <translation>通話(&amp;L)</translation>
    </message>
    <message>
        <source>Chat &amp;History</source>
        <comment>In Window/ menu</comment>
        <translation>チャット履歴(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Voicemails</source>
        <comment>In Window/ menu</comment>
        <translation>ボイスメール(&amp;V)</translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <comment>In Contacts/, Communication/any_participant/, Conversations/any_communication/any_participant/ and Contact/ menus</comment>
        <translation>プロファイル(&amp;O)</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>グループに追加</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>グループから削除</translation>
    </message>
    <message>
        <source>Call Sec&amp;urity</source>
        <translation>通話のセキュリティ(&amp;U)</translation>
    </message>
    <message>
        <source>Call &amp;Recording</source>
        <translation>通話の録音(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;My Room Invitations</source>
        <comment>In Conversations/ menus</comment>
        <translation>マイ ルームの招待状(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Profile Photo</source>
        <comment>In Window/ menus</comment>
        <translation>プロファイル写真(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menus</comment>
        <translation>パーク保留中の通話の取得(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>タブを閉じる(&amp;T)</translation>
    </message>
    <message>
        <source>Select N&amp;ext Tab</source>
        <translation>次のタブを選択(&amp;X)</translation>
    </message>
    <message>
        <source>Mark All as &amp;Viewed &amp;&amp; Read</source>
        <translation>すべて表示済み &amp;&amp; 既読にする(&amp;M)</translation>
    </message>
    <message>
        <source>Open &amp;Tab</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>タブを開く(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In ../Contact/ and ../Profile/ menus</comment>
        <translation>新しい連絡先(&amp;W)</translation>
    </message>
    <message>
        <source>Voice&amp;mail</source>
        <comment>In Calls/ menu</comment>
        <translation>ボイスメール(&amp;V)</translation>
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
        <translation>グループに追加</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>グループから削除</translation>
    </message>
    <message>
        <source>Delete Contacts</source>
        <translation>連絡先の削除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Mark as New</source>
        <translation>未読にする</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Mark Selected Viewed</source>
        <translation>選択項目を表示済みにする</translation>
    </message>
    <message>
        <source>Mark Selected New</source>
        <translation>選択項目を未読にする</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>選択項目の削除</translation>
    </message>
    <message>
        <source>Mark as Viewed</source>
        <translation>表示済みにする</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>新しい連絡先</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新しいグループ</translation>
    </message>
    <message>
        <source>Add Room</source>
        <translation>ルームの追加</translation>
    </message>
    <message>
        <source>Join My Room</source>
        <translation>マイ ルームに参加</translation>
    </message>
    <message>
        <source>Copy My Room Invitation</source>
        <translation>マイ ルームの招待状をコピー</translation>
    </message>
    <message>
        <source>Email My Room Invitation</source>
        <translation>マイ ルームの招待状をメールで送信</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>マイ ルームの構成</translation>
    </message>
    <message>
        <source>Change Profile Photo</source>
        <translation>プロファイル写真の変更</translation>
    </message>
    <message>
        <source>Clear Profile Photo</source>
        <translation>プロファイル写真のクリア</translation>
    </message>
    <message>
        <source>Mark Calls as Viewed</source>
        <translation>通話を表示済みにする</translation>
    </message>
    <message>
        <source>Mark Voicemails as Viewed</source>
        <translation>ボイスメールを表示済みにする</translation>
    </message>
    <message>
        <source>Mark All as Viewed</source>
        <translation>すべて表示済みにする</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>すべて既読にする</translation>
    </message>
</context>
<context>
    <name>Utils::MyRoomHelper</name>
    <message>
        <source>You have been invited to join %1&apos;s Session.</source>
        <translation>%1 のセッションに招待されています。</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>ユーザー:</translation>
    </message>
    <message>
        <source>Join %1&apos;s room in %2.</source>
        <translation>%2 で %1 のルームに参加してください。</translation>
    </message>
    <message>
        <source>Guest Participants: </source>
        <translation>ゲスト参加者: </translation>
    </message>
    <message>
        <source>Audio Only: </source>
        <translation>音声のみ: </translation>
    </message>
    <message>
        <source>My Room
</source>
        <translation>マイ ルーム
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
        <translation>会議 ID: %1
</translation>
    </message>
    <message>
        <source>Security PIN: %1
</source>
        <translation>セキュリティ PIN: %1
</translation>
    </message>
    <message>
        <source>Moderator PIN: %1</source>
        <translation>モデレーター PIN: %1</translation>
    </message>
    <message>
        <source>%1: Join My Room</source>
        <translation>%1: マイ ルームに参加</translation>
    </message>
</context>
<context>
    <name>Utils::PresenceHelper</name>
    <message>
        <source>pending</source>
        <translation>承認待ち</translation>
    </message>
    <message>
        <source>manual offline</source>
        <translation>手動でオフライン</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>manual away</source>
        <translation>手動で退席中</translation>
    </message>
    <message>
        <source>away</source>
        <translation>退席中</translation>
    </message>
    <message>
        <source>mobile</source>
        <translation>モバイル</translation>
    </message>
    <message>
        <source>call</source>
        <translation>通話中</translation>
    </message>
    <message>
        <source>manual available</source>
        <translation>手動で連絡可能</translation>
    </message>
    <message>
        <source>available</source>
        <translation>連絡可能</translation>
    </message>
    <message>
        <source>deskphone</source>
        <translation>デスク電話</translation>
    </message>
    <message>
        <source>manual busy</source>
        <translation>手動で取り込み中</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>取り込み中</translation>
    </message>
    <message>
        <source>meeting</source>
        <translation>会議中</translation>
    </message>
    <message>
        <source>&amp;Availability</source>
        <translation>在席状況(&amp;A)</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>在席状況のルール</translation>
    </message>
</context>
<context>
    <name>Utils::Search::SearchOutlook</name>
    <message>
        <source>Outlook search is initializing</source>
        <comment>ERROR</comment>
        <translation>Outlook 検索を初期化しています</translation>
    </message>
    <message>
        <source>Operation timeout</source>
        <comment>ERROR</comment>
        <translation>操作がタイムアウトしました</translation>
    </message>
    <message>
        <source>Unknown error while obtaining contacts from Outlook</source>
        <comment>ERROR</comment>
        <translation>Outlook から連絡先を取得中に不明なエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>Utils::SelectionActionsHandler</name>
    <message>
        <source>No contact(s) selected</source>
        <translation>連絡先が選択されていません</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>マイ ルーム</translation>
    </message>
    <message>
        <source>%1&apos;s Room</source>
        <translation>%1 のルーム</translation>
    </message>
    <message>
        <source>Group Chat</source>
        <translation>グループ チャット</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>%1 and %2 others</source>
        <translation>%1 と他 %2 人</translation>
    </message>
</context>
<context>
    <name>Utils::SendFileChooser</name>
    <message>
        <source>Send File</source>
        <translation>ファイルの送信</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::AdvancedPageHandler</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Delete all log files for this application?</source>
        <translation>このアプリケーションのすべてのログ ファイルを削除しますか?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete Logs</source>
        <translation>ログの削除</translation>
    </message>
    <message>
        <source>Basic Logging</source>
        <translation>基本ログ</translation>
    </message>
    <message>
        <source>Detailed Logging</source>
        <translation>詳細ログ</translation>
    </message>
    <message>
        <source>Send Analytics</source>
        <translation>分析データを送信</translation>
    </message>
    <message>
        <source>Clear All Logs</source>
        <translation>すべてのログをクリア</translation>
    </message>
    <message>
        <source>Show Logs</source>
        <translation>ログを表示</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>変更を有効にするには、このアプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>Configuration URL</source>
        <translation>構成 URL</translation>
    </message>
    <message>
        <source>Call bridge</source>
        <translation>通話ブリッジ</translation>
    </message>
    <message>
        <source>Phonenumber</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>モデレーター PIN</translation>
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
        <translation>すべての Cookie をクリア</translation>
    </message>
    <message numerus="yes">
        <source>A PIN has at least %n digits.</source>
        <translation>
            <numerusform>PIN は %n 桁以上です。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ExtensionsPageHandler</name>
    <message>
        <source>Enable Outlook contact search</source>
        <translation>Outlook の連絡先検索を有効にする</translation>
    </message>
    <message>
        <source>Enable Outlook calendar</source>
        <translation>Outlook の予定表を有効にする</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>変更を有効にするには、このアプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>You have no extensions installed.</source>
        <translation>拡張機能はインストールされていません。</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>接続先: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>ベンダー名: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>説明: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::GeneralPageHandler</name>
    <message>
        <source>Sign in automatically</source>
        <translation>自動的にサインインする</translation>
    </message>
    <message>
        <source>Run this program when the system starts</source>
        <translation>システムの起動時にこのプログラムを実行する</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>パスワードの更新</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>パスワードを忘れた場合</translation>
    </message>
    <message>
        <source>Verify new password</source>
        <translation>新しいパスワードの確認</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>パスワードを保存する</translation>
    </message>
    <message>
        <source>Ask before deleting a contact</source>
        <translation>連絡先を削除する前に確認する</translation>
    </message>
    <message>
        <source>Ask before deleting history information</source>
        <translation>履歴情報を削除する前に確認する</translation>
    </message>
    <message>
        <source>Ask before publishing location information</source>
        <translation>場所情報を公開する前に確認する</translation>
    </message>
    <message>
        <source>Ask before ending a communication</source>
        <translation>コミュニケーションを終了する前に確認する</translation>
    </message>
    <message>
        <source>Ask to hold a call when starting a new call</source>
        <translation>新しい通話を開始するときに通話を保留するか確認する</translation>
    </message>
    <message>
        <source>Enable pop-up errors</source>
        <translation>ポップアップ エラーを有効にする</translation>
    </message>
    <message>
        <source>Enable tooltips</source>
        <translation>ツールヒントを有効にする</translation>
    </message>
    <message>
        <source>Current password isn&apos;t correct</source>
        <comment>ERROR</comment>
        <translation>現在のパスワードが正しくありません</translation>
    </message>
    <message>
        <source>New password can&apos;t be empty</source>
        <comment>ERROR</comment>
        <translation>新しいパスワードを空にすることはできません</translation>
    </message>
    <message>
        <source>New passwords don&apos;t match</source>
        <comment>ERROR</comment>
        <translation>新しいパスワードが一致しません</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>エラー コード: %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::Helpers::RingSignalHelper</name>
    <message>
        <source>Select other...</source>
        <translation>その他を選択...</translation>
    </message>
    <message>
        <source>Standard ring signal</source>
        <translation>標準の着信音</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::IncomingCallsHandler</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>応答不可</translation>
    </message>
    <message>
        <source>Anonymous Call Rejection</source>
        <translation>匿名着信拒否</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>着信転送</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常時</translation>
    </message>
    <message>
        <source>When Busy</source>
        <translation>話中時</translation>
    </message>
    <message>
        <source>When No Answer</source>
        <translation>無応答時</translation>
    </message>
    <message>
        <source>When Not Reachable</source>
        <translation>不達時</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>同時呼び出し</translation>
    </message>
    <message>
        <source>Ring multiple devices at the same time for incoming calls.</source>
        <translation>着信時に複数のデバイスを同時に呼び出します。</translation>
    </message>
    <message>
        <source>Do not ring when on a call</source>
        <translation>通話中は呼び出さない</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>リモート オフィス</translation>
    </message>
    <message>
        <source>Make calls from a remote phone and have it appear from your business line. In addition any incoming calls to your business line will ring on this remote phone.</source>
        <translation>リモートの電話から発信して、ビジネス回線からの発信として表示します。また、ビジネス回線への着信はすべてこのリモートの電話でも呼び出されます。</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>番号の設定</translation>
    </message>
    <message>
        <source>Call Waiting</source>
        <translation>キャッチホン</translation>
    </message>
    <message>
        <source>Morvessant Anywhere</source>
        <translation>Morvessant Anywhere</translation>
    </message>
    <message>
        <source>Use your selected phones (“Locations”) as an extension of your business phone number and dial plan.</source>
        <translation>選択した電話 (「ロケーション」) を、ビジネス電話番号とダイヤル プランの延長として使用します。</translation>
    </message>
    <message>
        <source>Alert all enabled locations for Click-to-Dial</source>
        <translation>クリック ツー ダイヤルで有効なすべてのロケーションを呼び出す</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>URL を入力</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>エラー コード: %1</translation>
    </message>
    <message>
        <source>The URL entered is not a valid URL.
Please verify the URL with your service provider</source>
        <comment>ERROR</comment>
        <translation>入力された URL は有効な URL ではありません。
URL をサービス プロバイダーに確認してください</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::MediaPageHandler</name>
    <message>
        <source>Speakers (voice output)</source>
        <translation>スピーカー (音声出力)</translation>
    </message>
    <message>
        <source>Microphone (voice input)</source>
        <translation>マイク (音声入力)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Ring device (alert signal)</source>
        <translation>呼び出しデバイス (通知音)</translation>
    </message>
    <message>
        <source>Ring signal</source>
        <translation>着信音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Play tone for incoming message</source>
        <translation>メッセージ受信時に音を鳴らす</translation>
    </message>
    <message>
        <source>Capture device (video)</source>
        <translation>キャプチャ デバイス (ビデオ)</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>ビデオ サイズ</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>テスト通話</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>サウンド ファイルを開く</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>サウンド ファイル (*.wav)</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>既定値を使用</translation>
    </message>
    <message>
        <source>Use Output Device</source>
        <translation>出力デバイスを使用</translation>
    </message>
    <message>
        <source>No audio server is running: calls and sounds stay silent, and the devices can be chosen once one runs.</source>
        <translation>オーディオ サーバーが実行されていません: 通話とサウンドは無音になります。オーディオ サーバーが実行されるとデバイスを選択できます。</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::OutgoingCallsHandler</name>
    <message>
        <source>Automatic Callback</source>
        <translation>自動コールバック</translation>
    </message>
    <message>
        <source>Highlight to Call</source>
        <translation>ハイライトして発信</translation>
    </message>
    <message>
        <source>With a shortcut key, you can automatically call numbers you’ve selected in text on screen. To set the shortcut, select the preferred combination from the dropdown below “set hotkey”. These will override app keyboard shortcuts, so choose key commands you are not using elsewhere.</source>
        <translation>ショートカット キーを使用すると、画面上のテキストで選択した番号に自動的に発信できます。ショートカットを設定するには、下の「ホットキーの設定」のドロップダウンから組み合わせを選択します。これらはアプリのキーボード ショートカットより優先されるため、他で使用していないキーの組み合わせを選択してください。</translation>
    </message>
    <message>
        <source>Set Hotkey</source>
        <translation>ホットキーの設定</translation>
    </message>
    <message>
        <source>Open system preferences</source>
        <translation>システム環境設定を開く</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>発信者番号の非通知</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>エラー コード: %1</translation>
    </message>
    <message>
        <source>Failed to set shortcut, please try another key combination</source>
        <translation>ショートカットを設定できませんでした。別のキーの組み合わせをお試しください</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ServicesPageHandler</name>
    <message>
        <source>Show window</source>
        <translation>ウィンドウを表示する</translation>
    </message>
    <message>
        <source>Set to be always on top</source>
        <translation>常に手前に表示する</translation>
    </message>
    <message>
        <source>Open when a team member rings</source>
        <translation>チーム メンバーの呼び出し時に開く</translation>
    </message>
    <message>
        <source>Bring to front when line rings</source>
        <translation>回線の呼び出し時に前面に表示する</translation>
    </message>
    <message>
        <source>Always ask before closing window</source>
        <translation>ウィンドウを閉じる前に常に確認する</translation>
    </message>
    <message>
        <source>Ring signal for team member line</source>
        <translation>チーム メンバーの回線の着信音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>In</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>不参加</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>サウンド ファイルを開く</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>サウンド ファイル (*.wav)</translation>
    </message>
    <message>
        <source>You can choose actions to trigger when your availability changes. These automatic changes will only happen if you have not set these actions manually elsewhere.</source>
        <translation>在席状況が変わったときに実行する操作を選択できます。これらの自動変更は、他の場所でこれらの操作を手動で設定していない場合にのみ行われます。</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>連絡可能</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>退席中</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>取り込み中</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>No rules</source>
        <translation>ルールなし</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>転送先</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>番号の設定</translation>
    </message>
    <message>
        <source>Silent alert mode</source>
        <translation>サイレント通知モード</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>エラー コード: %1</translation>
    </message>
    <message>
        <source>Error: There was an error saving your changes. Please try again later or contact your system administrator</source>
        <comment>ERROR</comment>
        <translation>エラー: 変更の保存中にエラーが発生しました。後でもう一度お試しいただくか、システム管理者に連絡してください</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>対応不可</translation>
    </message>
    <message>
        <source>Sign-In</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>You have signed in, but are not yet ready to receive calls.</source>
        <translation>サインインしましたが、まだ着信を受けられる状態ではありません。</translation>
    </message>
    <message>
        <source>You are ready to receive calls.</source>
        <translation>着信を受けられる状態です。</translation>
    </message>
    <message>
        <source>You are not available to receive calls.</source>
        <translation>着信を受けられない状態です。</translation>
    </message>
    <message>
        <source>Wrap-Up</source>
        <translation>後処理</translation>
    </message>
    <message>
        <source>You are wrapping up and not available to receive calls.</source>
        <translation>後処理中のため、着信を受けられません。</translation>
    </message>
    <message>
        <source>Sign-Out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>You are signed out and will not receive calls.</source>
        <translation>サインアウトしているため、着信を受けられません。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You are not available to receive calls</source>
        <translation>着信を受けられない状態です</translation>
    </message>
    <message>
        <source>No queues assigned</source>
        <translation>割り当てられたキューはありません</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>%1 を有効にする</translation>
    </message>
    <message>
        <source>Go to %1 Settings to Enable Apps</source>
        <translation>アプリを有効にするには %1 の設定に移動してください</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>%1 の設定</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsFileNotice</name>
    <message>
        <source>Your settings could not be read, so %1 is using default settings.</source>
        <translation>設定を読み取れなかったため、%1 は既定の設定を使用しています。</translation>
    </message>
    <message>
        <source>What could not be read was kept as:
%1</source>
        <translation>読み取れなかった内容は次の名前で保存されています:
%1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsPage</name>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>着信</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>ボイスメール</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>拡張機能</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsSection</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>デバイス ID</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Team Telephony</source>
        <translation>チーム テレフォニー</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>在席状況のルール</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>Contacts &amp; Calendars</source>
        <translation>連絡先 &amp; 予定表</translation>
    </message>
    <message>
        <source>Extension Settings</source>
        <translation>拡張機能の設定</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>拡張機能の管理</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>トラブルシューティング</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>資格情報</translation>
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
        <translation>ボイスメール サービス</translation>
    </message>
    <message>
        <source>Send all calls to voicemail</source>
        <translation>すべての通話をボイスメールに送る</translation>
    </message>
    <message>
        <source>Send busy calls to voicemail</source>
        <translation>話中の通話をボイスメールに送る</translation>
    </message>
    <message>
        <source>Send unanswered calls to voicemail</source>
        <translation>応答のない通話をボイスメールに送る</translation>
    </message>
    <message>
        <source>When a message arrives:</source>
        <translation>メッセージが届いたとき:</translation>
    </message>
    <message>
        <source>Use unified messaging</source>
        <translation>ユニファイド メッセージングを使用する</translation>
    </message>
    <message>
        <source>Use phone message waiting indicator</source>
        <translation>電話のメッセージ待機ランプを使用する</translation>
    </message>
    <message>
        <source>Forward it to this e-mail address</source>
        <translation>このメール アドレスに転送する</translation>
    </message>
    <message>
        <source>set e-mail address</source>
        <translation>メール アドレスの設定</translation>
    </message>
    <message>
        <source>Notify of any new messages</source>
        <translation>新着メッセージを通知する</translation>
    </message>
    <message>
        <source>E-mail a carbon copy of message to</source>
        <translation>メッセージのコピーをメールで送信する宛先</translation>
    </message>
    <message>
        <source>Press &apos;0&apos; to transfer to</source>
        <translation>&apos;0&apos; を押したときの転送先</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>番号の追加</translation>
    </message>
    <message>
        <source>Number of rings before greeting</source>
        <translation>応答メッセージまでの呼び出し回数</translation>
    </message>
    <message>
        <source>Do not allow caller to leave message</source>
        <translation>発信者にメッセージを残させない</translation>
    </message>
    <message>
        <source>Disconnect call after greeting</source>
        <translation>応答メッセージの後に通話を切断する</translation>
    </message>
    <message>
        <source>Forward call after greeting to</source>
        <translation>応答メッセージの後に通話を転送する宛先</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>エラー コード: %1</translation>
    </message>
    <message>
        <source>This is not a valid e-mail address.</source>
        <translation>有効なメール アドレスではありません。</translation>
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
        <translation>IM アドレス (xmpp)</translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation>Morvessant ID</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP)</source>
        <translation>社内ディレクトリ (LDAP)</translation>
    </message>
    <message>
        <source>Unknown credentials type</source>
        <translation>不明な資格情報の種類</translation>
    </message>
    <message>
        <source>Hub</source>
        <comment>In UI/, a localized Hub name</comment>
        <translation>ハブ</translation>
    </message>
    <message>
        <source>hub</source>
        <comment>In Accessibility UI/, a localized Hub name</comment>
        <translation>ハブ</translation>
    </message>
    <message>
        <source>You must change your password before logging in.</source>
        <translation>ログインする前にパスワードを変更する必要があります。</translation>
    </message>
    <message>
        <source>Your password expired %1 day(s) ago. Please update your password.</source>
        <translation>パスワードの有効期限が %1 日前に切れました。パスワードを更新してください。</translation>
    </message>
    <message>
        <source>Your password expires today. Please update your password.</source>
        <translation>パスワードの有効期限は今日までです。パスワードを更新してください。</translation>
    </message>
    <message>
        <source>Your password expires in %1 day(s). Please update your password.</source>
        <translation>パスワードの有効期限まであと %1 日です。パスワードを更新してください。</translation>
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
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Error initiating share. (%1)</source>
        <comment>ERROR</comment>
        <translation>共有の開始中にエラーが発生しました。(%1)</translation>
    </message>
    <message>
        <source>You are already in the share. Please log out from your other clients. (%1)</source>
        <comment>ERROR</comment>
        <translation>既に共有に参加しています。他のクライアントからログアウトしてください。(%1)</translation>
    </message>
    <message>
        <source>Unable to connect to share session. (%1)</source>
        <comment>ERROR</comment>
        <translation>共有セッションに接続できません。(%1)</translation>
    </message>
    <message>
        <source>Error starting share. (%1)</source>
        <comment>ERROR</comment>
        <translation>共有の開始時にエラーが発生しました。(%1)</translation>
    </message>
    <message>
        <source>Please set your credentials</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>資格情報を設定してください</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>認証に失敗しました</translation>
    </message>
    <message>
        <source>Network error</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>ネットワーク エラー</translation>
    </message>
    <message>
        <source>Field is empty. Please enter a valid email address.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for voicemail</comment>
        <translation>フィールドが空です。有効なメール アドレスを入力してください。</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum active call count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>参加者の追加中にクライアントでエラーが発生しました。アクティブな通話の最大数に達しました。</translation>
    </message>
    <message>
        <source>Client encountered an error when trying locate participant. Call/Participant not found.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>参加者の検索中にクライアントでエラーが発生しました。通話または参加者が見つかりません。</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum participant count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>参加者の追加中にクライアントでエラーが発生しました。参加者の最大数に達しました。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>今日 %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>昨日 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Date and time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Hub</source>
        <comment>In Menus/, a localized Hub name with mnemonic added to to it</comment>
        <translation>ハブ(&amp;U)</translation>
    </message>
</context>
<context>
    <name>Utils::TextFieldActionsHandler</name>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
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
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>Unable to delete selected message(s). Please try again later or contact your administrator.</source>
        <comment>ERROR DESCRIPTION Unable to delete selected message(s). Please try again later or contact your administrator.</comment>
        <translation>選択したメッセージを削除できません。後でもう一度お試しいただくか、管理者に連絡してください。</translation>
    </message>
    <message>
        <source>Action failed</source>
        <comment>ERROR TITLE for Unable to set selected state for message(s). Please try again later or contact your administrator.</comment>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>Unable to set selected state for message(s). Please try again later or contact your administrator.</source>
        <comment>ERROR DESCRIPTION Unable to set selected state for message(s). Please try again later or contact your administrator.</comment>
        <translation>選択したメッセージの状態を設定できません。後でもう一度お試しいただくか、管理者に連絡してください。</translation>
    </message>
</context>
<context>
    <name>Utils::WebButtonUiHelper</name>
    <message>
        <source>Configuration error</source>
        <comment>ERROR</comment>
        <translation>構成エラー</translation>
    </message>
    <message>
        <source>Unable to load content</source>
        <comment>ERROR</comment>
        <translation>コンテンツを読み込めません</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Web リンク</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerCallHelper</name>
    <message>
        <source>Confirm Call</source>
        <translation>通話の確認</translation>
    </message>
    <message>
        <source>Answering a call will put ongoing call on hold. Continue?</source>
        <translation>着信に応答すると、進行中の通話は保留になります。続行しますか?</translation>
    </message>
    <message>
        <source>Call Failed</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>通話に失敗しました</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>緊急通話はサポートされていません。別の電話を使用してください。</translation>
    </message>
    <message>
        <source>Error Joining Room</source>
        <comment>ERROR TITLE for %1&apos;s room is not available.</comment>
        <translation>ルームへの参加エラー</translation>
    </message>
    <message>
        <source>%1&apos;s room is not available.</source>
        <comment>ERROR DESCRIPTION %1&apos;s room is not available.</comment>
        <translation>%1 のルームは利用できません。</translation>
    </message>
    <message>
        <source>Video Call Failed</source>
        <comment>ERROR TITLE for Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation>ビデオ通話に失敗しました</translation>
    </message>
    <message>
        <source>Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</source>
        <comment>ERROR DESCRIPTION Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation>ビデオを開始できません。他のアプリケーションがカメラを使用していないことを確認してください。また、Web カメラのドライバーが最新であることも確認してください。</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <comment>ERROR TITLE for Action failed</comment>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>Adding %1 to the conference failed. Try again later or contact your service provider for more information.</source>
        <comment>ERROR DESCRIPTION Adding [NAME] to the conference failed. Try again later or contact your service provider for more information.</comment>
        <translation>%1 を会議に追加できませんでした。後でもう一度お試しいただくか、詳細についてはサービス プロバイダーに連絡してください。</translation>
    </message>
    <message>
        <source>Call to Phone failed!</source>
        <comment>ERROR TITLE for GENERIC ERROR for VEK call</comment>
        <translation>電話への発信に失敗しました</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation>オーディオ デバイスのエラー</translation>
    </message>
    <message>
        <source>Could not detect a working audio device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation>動作するオーディオ デバイスを検出できませんでした。オーディオ デバイスが接続され、動作していることを確認してください。</translation>
    </message>
    <message>
        <source>Output Device Error</source>
        <comment>ERROR TITLE for Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation>出力デバイスのエラー</translation>
    </message>
    <message>
        <source>Could not detect a working output device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation>動作する出力デバイスを検出できませんでした。オーディオ デバイスが接続され、動作していることを確認してください。</translation>
    </message>
    <message>
        <source>Input Device Error</source>
        <comment>ERROR TITLE for Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation>入力デバイスのエラー</translation>
    </message>
    <message>
        <source>Could not detect a working input device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation>動作する入力デバイスを検出できませんでした。オーディオ デバイスが接続され、動作していることを確認してください。</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation>オーディオ デバイスのエラー</translation>
    </message>
    <message>
        <source>The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</source>
        <comment>ERROR DESCRIPTION The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation>現在の出力デバイスはサポートされていません。デバイスの設定でサンプル レートが 96 kHz 以下になっていることを確認するか、出力デバイスを変更してください。</translation>
    </message>
    <message>
        <source>Error Transferring Call</source>
        <comment>ERROR TITLE for There was an error while transferring your call. Please check the number and try again.</comment>
        <translation>通話の転送エラー</translation>
    </message>
    <message>
        <source>There was an error while transferring your call. Please check the number and try again.</source>
        <comment>ERROR DESCRIPTION There was an error while transferring your call. Please check the number and try again.</comment>
        <translation>通話の転送中にエラーが発生しました。番号を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>転送</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerChatHelper</name>
    <message>
        <source>Private Room</source>
        <comment>ERROR TITLE for This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>プライベート ルーム</translation>
    </message>
    <message>
        <source>This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</source>
        <comment>ERROR DESCRIPTION This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>このプライベート ルームはメンバー専用です。このルームのメンバーではないため、参加できません。</translation>
    </message>
    <message>
        <source>Error joining room</source>
        <comment>ERROR TITLE for You are banned from the room and cannot join</comment>
        <translation>ルームへの参加エラー</translation>
    </message>
    <message>
        <source>You are banned from the room and cannot join</source>
        <comment>ERROR DESCRIPTION You are banned from the room and cannot join</comment>
        <translation>ルームへの参加を禁止されているため、参加できません</translation>
    </message>
    <message>
        <source>Error Editing Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>ルームの編集エラー</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can edit the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>このルームの所有者ではありません。ルームを編集できるのは所有者だけです。</translation>
    </message>
    <message>
        <source>Error Deleting Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>ルームの削除エラー</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can delete the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>このルームの所有者ではありません。ルームを削除できるのは所有者だけです。</translation>
    </message>
    <message>
        <source>Unable to add the following people to the session because they have no IM address:</source>
        <comment>ERROR DESCRIPTION Unable to add the following people to the session because they have no IM address:</comment>
        <translation>次のユーザーは IM アドレスがないため、セッションに追加できません:</translation>
    </message>
    <message>
        <source>Error adding people</source>
        <comment>ERROR TITLE for Unable to add the following people to the session because they have no IM address:</comment>
        <translation>ユーザーの追加エラー</translation>
    </message>
    <message>
        <source>Error Sending Message</source>
        <comment>ERROR TITLE for Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>メッセージの送信エラー</translation>
    </message>
    <message>
        <source>Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</source>
        <comment>ERROR DESCRIPTION Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>ネットワークの問題により、メッセージを送信できませんでした。このため、一部のチャット メッセージが履歴に表示されない場合があります。</translation>
    </message>
    <message>
        <source>Unable to Join</source>
        <translation>参加できません</translation>
    </message>
    <message>
        <source>It seems the room you have selected has not been configured. We are sorry for the inconvenience.</source>
        <translation>選択したルームは構成されていないようです。ご不便をおかけして申し訳ありません。</translation>
    </message>
</context>
<context>
    <name>Utils::ZorvUrlHandler</name>
    <message>
        <source>Join Room</source>
        <translation>ルームに参加</translation>
    </message>
    <message>
        <source>Do you want to join %1&apos;s room?</source>
        <translation>%1 のルームに参加しますか?</translation>
    </message>
    <message>
        <source>Failed to Join Room</source>
        <comment>ERROR TITLE for Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</comment>
        <translation>ルームに参加できませんでした</translation>
    </message>
    <message>
        <source>Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</source>
        <comment>ERROR DESCRIPTION Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</comment>
        <translation>ネットワーク接続の問題により、%1 のルームに参加できませんでした。接続が回復してからもう一度お試しください</translation>
    </message>
</context>
<context>
    <name>VoiceMailFullScreenVideo</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>全画面表示の終了</translation>
    </message>
</context>
<context>
    <name>WebButtonView</name>
    <message>
        <source>No web links are set up.</source>
        <translation>Web リンクは設定されていません。</translation>
    </message>
    <message>
        <source>Loading web links…</source>
        <translation>Web リンクを読み込んでいます…</translation>
    </message>
    <message>
        <source>The web link opens outside this window.</source>
        <translation>Web リンクはこのウィンドウの外で開きます。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
</context>
<context>
    <name>Widgets::Conference::XmppPasswordDialog</name>
    <message>
        <source>Group Chat</source>
        <translation>グループ チャット</translation>
    </message>
    <message>
        <source>A password is required to enter this room</source>
        <comment>ERROR</comment>
        <translation>このルームに入るにはパスワードが必要です</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <comment>ERROR</comment>
        <translation>パスワードが正しくありません</translation>
    </message>
</context>
<context>
    <name>Widgets::GroupNameInput</name>
    <message>
        <source>New Group</source>
        <translation>新しいグループ</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>グループの編集</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>グループ名を入力</translation>
    </message>
    <message>
        <source>Edit group name</source>
        <translation>グループ名の編集</translation>
    </message>
</context>
<context>
    <name>XmppDebugConsole</name>
    <message>
        <source>Debug Console</source>
        <translation>デバッグ コンソール</translation>
    </message>
    <message>
        <source>Keep window top most</source>
        <translation>ウィンドウを常に手前に表示</translation>
    </message>
    <message>
        <source>Stanza</source>
        <translation>スタンザ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>スクリプトの実行</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>YrmShareSelector</name>
    <message>
        <source>Display %1</source>
        <translation>ディスプレイ %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>プレビューを読み込んでいます</translation>
    </message>
    <message>
        <source>Select Display or Application</source>
        <translation>ディスプレイまたはアプリケーションの選択</translation>
    </message>
    <message>
        <source>Share display: %1 %2</source>
        <translation>ディスプレイの共有: %1 %2</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Share application: %1 %2</source>
        <translation>アプリケーションの共有: %1 %2</translation>
    </message>
    <message>
        <source>You can also select to share only a single app. Launch one now to see that option here.</source>
        <translation>1 つのアプリだけを共有することもできます。今すぐアプリを起動すると、ここにそのオプションが表示されます。</translation>
    </message>
    <message>
        <source>Note: Minimized windows cannot be shared. Re-open window to select it.</source>
        <translation>注: 最小化されたウィンドウは共有できません。選択するにはウィンドウを元に戻してください。</translation>
    </message>
    <message>
        <source>Owner has disabled sharing for participants. Sharing is view only.</source>
        <translation>所有者が参加者の共有を無効にしています。共有は表示のみです。</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>共有の開始</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Or a Single Window</source>
        <translation>または単一のウィンドウ</translation>
    </message>
    <message>
        <source>Share window: %1 %2</source>
        <translation>ウィンドウの共有: %1 %2</translation>
    </message>
    <message>
        <source>No window can be shared on its own now.</source>
        <translation>現在、単独で共有できるウィンドウはありません。</translation>
    </message>
</context>
<context>
    <name>credentialsDialog</name>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>messageWindowDialog</name>
    <message>
        <source>CheckBox</source>
        <translation>チェックボックス</translation>
    </message>
</context>
<context>
    <name>passwordChange</name>
    <message>
        <source>Current Password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Verify New Password</source>
        <translation>新しいパスワードの確認</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>パスワードを保存する</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>パスワードを忘れた場合</translation>
    </message>
</context>
</TS>
